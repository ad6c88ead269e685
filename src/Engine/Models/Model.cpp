/*
 * Converts a .glb file into a Model in the engine's space. Import fills each list in the file's
 * own order, so a glTF index also serves as an index into the matching list here. The order of the
 * steps matters: materials look up images, nodes look up materials and meshes, and the tree check
 * needs all the nodes. Positions, rotations and bind poses are mirrored on the way, and a broken
 * reference or an unsupported feature throws with the file's name.
 */
#include "Engine/Models/Model.h"

#include "Engine/Models/GltfMesh.h"

#include <algorithm>

namespace Orvane::Engine {
namespace {

/// The first numbers of a list as a vector; the fallback when there are too few.
template <class Vector, class Number>
Vector ToVector(const std::vector<Number>& numbers, Vector fallback, std::size_t first = 0) {
    // It is all or nothing: two numbers for a Vec3 leave the fallback whole, and numbers beyond
    // the vector's length are ignored.
    if (numbers.size() >= first + Vector::length()) {
        for (int i = 0; i < Vector::length(); ++i) {
            fallback[i] = static_cast<float>(numbers[first + i]);
        }
    }
    return fallback;
}

// Negating z reverses turns about x and y but not those about z. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Vec4 MirroredRotation(Vec4 xyzw) { return {-xyzw.x, -xyzw.y, xyzw.z, xyzw.w}; }

// Good for a single import, since Import moves the finished model out of it.
class Importer {
public:
    Importer(Assets& assets, const std::string& path) : _assets(assets), _file(assets.Read(path), "assets/" + path) {}

    Model Import() {
        for (const auto& image : _file->images) {
            _images.push_back(ReadImage(_file.Bytes(image.bufferView)));
        }
        for (const auto& material : _file->materials) {
            _model.materials.push_back(std::make_shared<Material>(ReadMaterial(material)));
        }
        for (const auto& mesh : _file->meshes) {
            _meshes.push_back(std::make_shared<Mesh>(ReadMesh(_file, mesh)));
        }
        for (const auto& node : _file->nodes) {
            _model.nodes.push_back(ReadNode(node));
        }
        ReadTree();
        for (const auto& animation : _file->animations) {
            _model.clips.push_back(ReadClip(animation));
        }
        return std::move(_model);
    }

private:
    // Checks against the file's nodes, not the model's, so a node may name a child or a joint that
    // has not been read yet.
    std::size_t NodeIndex(int index) const {
        _file.At(_file->nodes, index, "node");
        return index;
    }

    /// The places embed many of the same images, and each is decoded and kept only once.
    std::shared_ptr<const Texture> ReadImage(std::string_view bytes) const {
        // The key is made of the bytes' length and hash, not of the file's name, so equal images
        // in different files share one texture. In the message, the size of the list is this
        // image's number, because the image is added only after this returns.
        return _assets.Share<Texture>(fmt::format("#{}-{}", bytes.size(), std::hash<std::string_view>()(bytes)), [&] {
            return Texture::Decode(bytes, fmt::format("{}: image {}", _file.Source(), _images.size()));
        });
    }

    // Besides returning the texture, this writes its sampler's settings into the material. A
    // negative index means that the material has no such texture.
    std::shared_ptr<const Texture> ReadTexture(int index, Material& material) const {
        if (index < 0) {
            return nullptr;
        }
        const auto& texture = _file.At(_file->textures, index, "texture");
        if (texture.sampler >= 0) {
            const auto& sampler = _file.At(_file->samplers, texture.sampler, "sampler");
            material.repeats = sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE ||
                               sampler.wrapT != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
            // A sampler that names no filter counts as mipmapped; only the two plain filters turn
            // mipmaps off.
            material.isMipmapped = sampler.minFilter != TINYGLTF_TEXTURE_FILTER_NEAREST &&
                                   sampler.minFilter != TINYGLTF_TEXTURE_FILTER_LINEAR;
        }
        return _file.At(_images, texture.source, "image");
    }

    Material ReadMaterial(const tinygltf::Material& source) const {
        Material material{.name = source.name};
        material.color = ToVector(source.pbrMetallicRoughness.baseColorFactor, material.color);
        material.emission = ToVector(source.emissiveFactor, Zero);
        material.emissionTexture = ReadTexture(source.emissiveTexture.index, material);
        // Read after the emission texture, because both write the same sampler settings and the
        // later one wins. If this texture has no sampler, the settings from the emission texture
        // remain.
        material.texture = ReadTexture(source.pbrMetallicRoughness.baseColorTexture.index, material);
        material.alphaCutoff = static_cast<float>(source.alphaCutoff);
        material.scroll = ToVector(_file.Numbers(source.extras, "scroll", 2), material.scroll);
        material.isDoubleSided = source.doubleSided;
        material.isLit = !GltfFile::Flag(source.extras, "unlit");
        material.isFogged = !GltfFile::Flag(source.extras, "noFog");
        // The custom flag goes before the file's alpha mode, so an additive material may also be
        // marked BLEND.
        if (GltfFile::Flag(source.extras, "additive")) {
            material.blending = Material::Blending::Additive;
        } else if (source.alphaMode == "BLEND") {
            material.blending = Material::Blending::Alpha;
        } else if (source.alphaMode == "MASK") {
            material.blending = Material::Blending::Cutout;
        }
        return material;
    }

    Model::Node ReadNode(const tinygltf::Node& source) const {
        // A matrix would bypass the separate position, rotation and scale that nodes hold and
        // clips animate.
        if (!source.matrix.empty()) {
            Fail(source, "expected a translation, rotation and scale, not a matrix");
        }
        Model::Node node{.name = source.name};
        node.position = Mirrored(ToVector(source.translation, Zero));
        const Vec4 rotation = MirroredRotation(ToVector(source.rotation, Vec4(Zero, 1.0f)));
        // glTF stores w last, while this constructor takes it first.
        node.rotation = Quat(rotation.w, Vec3(rotation));
        // Scale needs no mirroring: negating z before and after a scale along the axes cancels
        // out.
        node.scale = ToVector(source.scale, One);
        for (const int child : source.children) {
            node.children.push_back(NodeIndex(child));
        }
        if (source.mesh >= 0) {
            ReadSurface(source, node);
        }
        // Runs after ReadSurface, which sets the node's mesh that the joint check reads.
        if (source.mesh >= 0 && source.skin >= 0) {
            ReadSkin(source, node);
        }
        ReadMarkers(source.extras, node);
        if (const std::string layer = GltfFile::Text(source.extras, "layer"); !layer.empty()) {
            const auto names = EnumNames(Layer{});
            const auto* name = std::ranges::find(names, layer);
            if (name == names.end()) {
                Fail(source, fmt::format("layer: no layer is named \"{}\"", layer));
            }
            // The place in the list of names becomes the enum value, so the third name gives 2.
            // This needs enumerators that count up from 0 in the order of their names.
            node.layer = static_cast<Layer>(name - names.begin());
        }
        return node;
    }

    void ReadSurface(const tinygltf::Node& source, Model::Node& node) const {
        node.mesh = _file.At(_meshes, source.mesh, "mesh");
        // One slot for each primitive, in the order in which ReadMesh made the sub-meshes, so slot
        // i belongs to sub-mesh i. A primitive without a material gets a default one.
        for (const auto& primitive : _file->meshes[source.mesh].primitives) {
            node.materials.push_back(primitive.material < 0
                                         ? std::make_shared<Material>()
                                         : _file.At(_model.materials, primitive.material, "material"));
        }
        if (const std::string lightmap = GltfFile::Text(source.extras, "lightmap"); !lightmap.empty()) {
            if (node.mesh->lightmapUvs.empty()) {
                Fail(source, "a lightmap needs TEXCOORD_1");
            }
            node.lightmap = _assets.Load<Texture>("models/lightmaps/" + lightmap);
        }
        if (const auto range = _file.Numbers(source.extras, "lightmapRange", 1); !range.empty()) {
            node.lightmapRange = range.front();
        }
        if (const std::string collider = GltfFile::Text(source.extras, "collider"); !collider.empty()) {
            if (collider != "box" && collider != "mesh") {
                Fail(source, R"(collider: expected "box" or "mesh")");
            }
            node.collider = collider == "box" ? Model::Collider::Box : Model::Collider::Mesh;
        }
    }

    void ReadSkin(const tinygltf::Node& source, Model::Node& node) const {
        const auto& skin = _file.At(_file->skins, source.skin, "skin");
        const auto poses = _file.Read<Mat4>(skin.inverseBindMatrices);
        if (poses.size() != skin.joints.size()) {
            Fail(source, "expected a bind pose for each joint");
        }
        const auto areKnown = [&](Vec4 joints) {
            // Clamping changes only what is out of range, so equality tests all four components at
            // once. With 3 joints, (0, 2, 1, 0) passes, while (3, 0, 0, 0) is clamped to (2, 0, 0,
            // 0) and fails.
            return glm::clamp(joints, 0.0f, static_cast<float>(poses.size() - 1)) == joints;
        };
        if (node.mesh->joints.empty() || node.mesh->jointWeights.empty() ||
            !std::ranges::all_of(node.mesh->joints, areKnown)) {
            Fail(source, "expected each vertex to be weighted to joints of its skin");
        }
        // A scale of (1, 1, -1), which is its own inverse. With it on both sides, a bind pose
        // takes a mirrored vertex back to glTF's space, applies the file's pose and mirrors the
        // result again.
        const Mat4 mirror = Compose(Zero, NoRotation, Mirrored(One));
        for (std::size_t i = 0; i < poses.size(); ++i) {
            node.joints.push_back({NodeIndex(skin.joints[i]), mirror * poses[i] * mirror});
        }
    }

    void ReadMarkers(const tinygltf::Value& extras, Model::Node& node) const {
        const auto readBox = [&](const std::string& key) -> std::optional<Bounds> {
            const auto box = _file.Numbers(extras, key, 6);
            // The first three numbers are one corner of the box and the last three the other. They
            // are taken as they stand, without mirroring.
            return box.empty() ? std::nullopt : std::optional(Bounds{ToVector(box, Zero), ToVector(box, Zero, 3)});
        };
        node.room = readBox("room");
        node.portal = readBox("portal");
        if (const auto light = _file.Numbers(extras, "light", 5); !light.empty()) {
            // Five numbers: the colour in the first three, then the intensity and the range.
            node.light = {ToVector(light, One), light[3], light[4]};
        }
        if (const auto probe = _file.Numbers(extras, "probe", 18); !probe.empty()) {
            AmbientCube& cube = node.probe.emplace();
            for (std::size_t side = 0; side < cube.size(); ++side) {
                // Three numbers for each side in turn; side 2 reads numbers 6 to 8.
                cube[side] = ToVector(probe, Zero, side * 3);
            }
        }
    }

    void ReadTree() {
        // A file that names no default scene has a negative number there, and its first scene is
        // used.
        for (const int top : _file.At(_file->scenes, std::max(_file->defaultScene, 0), "scene").nodes) {
            _model.topNodes.push_back(NodeIndex(top));
        }
        std::vector<std::size_t> reached = _model.topNodes;
        std::vector<bool> isReached(_model.nodes.size());
        // The list grows while it is walked, so the loop goes by index and asks for the size each
        // time. Each node is followed once at most: a second arrival, through a shared child or a
        // cycle, throws, so the walk ends.
        for (std::size_t i = 0; i < reached.size(); ++i) {
            if (isReached[reached[i]]) {
                Fail(_file->nodes[reached[i]], "it is in the scene twice");
            }
            isReached[reached[i]] = true;
            std::ranges::copy(_model.nodes[reached[i]].children, std::back_inserter(reached));
        }
        // The nodes reached are all different by now, so equal counts mean that none was left out.
        // This also catches a cycle that no top node leads to.
        if (reached.size() != _model.nodes.size()) {
            _file.Fail("expected every node to be in the scene");
        }
    }

    Model::Clip ReadClip(const tinygltf::Animation& animation) const {
        using Property = Model::Channel::Property;
        Model::Clip clip{.name = animation.name};
        for (const auto& source : animation.channels) {
            const auto& sampler = _file.At(animation.samplers, source.sampler, "animation sampler");
            // Scale is the starting choice and stays for any path that is neither a translation
            // nor a rotation; its values need no mirroring.
            Model::Channel channel{NodeIndex(source.target_node), Property::Scale, _file.Read<float>(sampler.input),
                                   _file.Read<Vec4>(sampler.output)};
            // Cubic keys carry three values for each time, so 2 times come with 6 values and are
            // refused here. The order of the times matters below, where the last one is taken as
            // the channel's end.
            if (source.target_path == "weights" || channel.values.size() != channel.times.size() ||
                !std::ranges::is_sorted(channel.times)) {
                _file.Fail(fmt::format("animation \"{}\": expected linear keys of transforms, in order", clip.name));
            }
            if (source.target_path == "translation") {
                channel.property = Property::Position;
                for (Vec4& position : channel.values) {
                    // The file gives three components and Read fills the fourth with 1; here it
                    // becomes 0.
                    position = Vec4(Mirrored(position), 0.0f);
                }
            } else if (source.target_path == "rotation") {
                channel.property = Property::Rotation;
                std::ranges::transform(channel.values, channel.values.begin(), MirroredRotation);
            }
            // The clip lasts as long as its longest channel: ends at 1.0 and 2.5 give 2.5.
            clip.duration = std::max(clip.duration, channel.times.back());
            clip.channels.push_back(std::move(channel));
        }
        return clip;
    }

    [[noreturn]] void Fail(const tinygltf::Node& node, std::string_view message) const {
        _file.Fail(fmt::format("{}: {}", node.name, message));
    }

    Assets& _assets;
    GltfFile _file;
    Model _model;
    // In the order of the file's images, so that a texture's source can index it.
    std::vector<std::shared_ptr<const Texture>> _images;
    std::vector<std::shared_ptr<Mesh>> _meshes;
};

}  // namespace

// A failed import throws before any model is made shared, so no caller gets a half-read one.
std::shared_ptr<Model> Model::Load(Assets& assets, const std::string& path) {
    return std::make_shared<Model>(Importer(assets, path).Import());
}

}  // namespace Orvane::Engine
