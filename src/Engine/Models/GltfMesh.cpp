/*
 * Merges a glTF mesh's primitives into one set of vertex arrays and gives each primitive its own
 * list of corners into them. The reader's constructor first counts each primitive's vertices, and
 * later reads place values and indices by those counts. Positions, normals and blend shapes are
 * mirrored, and the corners are reordered to match. Input that does not fit throws with the names
 * of the file and the mesh.
 */
#include "Engine/Models/GltfMesh.h"

#include <algorithm>
#include <numeric>

namespace Orvane::Engine {
namespace {

/// Gathers one attribute over all primitives. It stays empty when none of them has it.
class AttributeReader {
public:
    AttributeReader(const GltfFile& file, const tinygltf::Mesh& mesh) : _file(file), _mesh(mesh) {
        for (const auto& primitive : mesh.primitives) {
            const auto position = primitive.attributes.find("POSITION");
            if (position == primitive.attributes.end() || primitive.mode != TINYGLTF_MODE_TRIANGLES) {
                Fail("expected triangles with positions");
            }
            // A running sum: primitives of 4 and 3 vertices give 0, 4, 7. The last entry is thus
            // the total, and primitive i owns the vertices from entry i up to entry i + 1.
            _starts.push_back(_starts.back() + file.Read<Vec3>(position->second).size());
        }
    }

    [[noreturn]] void Fail(std::string_view message) const {
        _file.Fail(fmt::format("mesh \"{}\": {}", _mesh.name, message));
    }

    /// Of the blend shape with that number, if one is given.
    template <class T>
    std::vector<T> Read(const std::string& name, T fallback, std::optional<int> shape = {}) const {
        std::vector<T> all;
        for (std::size_t i = 0; i < _mesh.primitives.size(); ++i) {
            const auto& primitive = _mesh.primitives[i];
            const auto& attributes = shape ? _file.At(primitive.targets, *shape, "blend shape") : primitive.attributes;
            if (const auto attribute = attributes.find(name); attribute != attributes.end()) {
                const std::vector<T> values = _file.Read<T>(attribute->second);
                if (values.size() != VertexCount(i)) {
                    Fail(name + ": expected a value for each position");
                }
                // The first primitive with the attribute sizes the list for the whole mesh; for
                // later ones this changes nothing. Primitives without it keep the fallback, so the
                // list stays parallel to the positions.
                all.resize(_starts.back(), fallback);
                std::ranges::copy(values, &all[_starts[i]]);
            }
        }
        return all;
    }

    // Unlike Read, this fills the list with the fallback when no primitive has the attribute. The
    // fallback is mirrored as well.
    std::vector<Vec3> ReadMirrored(const std::string& name, Vec3 fallback, std::optional<int> shape = {}) const {
        std::vector<Vec3> vectors = Read(name, fallback, shape);
        vectors.resize(_starts.back(), fallback);
        std::ranges::transform(vectors, vectors.begin(), Mirrored);
        return vectors;
    }

    std::vector<std::uint32_t> ReadCorners(std::size_t primitive) const {
        const int accessor = _mesh.primitives[primitive].indices;
        std::vector<float> indices(VertexCount(primitive));
        if (accessor >= 0) {
            indices = _file.Read<float>(accessor);
        } else {
            std::iota(indices.begin(), indices.end(), 0.0f);
        }
        // minmax needs at least one number; ReadNumbers is never empty, so neither list of indices
        // is. The upper bound keeps an index from reaching into the next primitive's vertices.
        const auto [lowest, highest] = std::ranges::minmax(indices);
        if (indices.size() % 3 != 0 || lowest < 0.0f || highest >= static_cast<float>(VertexCount(primitive))) {
            Fail("expected whole triangles of its own vertices");
        }
        std::vector<std::uint32_t> corners;
        corners.reserve(indices.size());
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            // Mirroring turns a triangle over, so two corners change places.
            for (const float index : {indices[i], indices[i + 2], indices[i + 1]}) {
                // Indices count from the primitive's own first vertex: with a start of 4, the
                // corners 0, 1, 2 become 4, 6, 5.
                corners.push_back(static_cast<std::uint32_t>(_starts[primitive]) + static_cast<std::uint32_t>(index));
            }
        }
        return corners;
    }

private:
    std::size_t VertexCount(std::size_t primitive) const { return _starts[primitive + 1] - _starts[primitive]; }

    const GltfFile& _file;
    const tinygltf::Mesh& _mesh;
    std::vector<std::size_t> _starts{0};
};

}  // namespace

Mesh ReadMesh(const GltfFile& file, const tinygltf::Mesh& source) {
    const AttributeReader reader(file, source);
    if (source.primitives.empty()) {
        reader.Fail("expected a primitive");
    }
    Mesh mesh;
    mesh.positions = reader.ReadMirrored("POSITION", Zero);
    mesh.normals = reader.ReadMirrored("NORMAL", WorldUp);
    mesh.uvs = reader.Read("TEXCOORD_0", Vec2(0.0f));
    mesh.lightmapUvs = reader.Read("TEXCOORD_1", Vec2(0.0f));
    mesh.colors = reader.Read("COLOR_0", Vec4(1.0f));
    mesh.joints = reader.Read("JOINTS_0", Vec4(0.0f));
    // A primitive without weights gives its whole weight to the first of its four joints.
    mesh.jointWeights = reader.Read("WEIGHTS_0", Vec4(1.0f, 0.0f, 0.0f, 0.0f));
    for (std::size_t i = 0; i < source.primitives.size(); ++i) {
        mesh.subMeshes.push_back(reader.ReadCorners(i));
    }

    if (source.extras.Has("targetNames")) {
        for (const auto& name : source.extras.Get("targetNames").Get<tinygltf::Value::Array>()) {
            // Names stand in the order of the targets, so the count so far is the next shape's
            // number. A name without a target in some primitive fails in At.
            const int shape = static_cast<int>(mesh.blendShapes.size());
            mesh.blendShapes.push_back({name.Get<std::string>(), reader.ReadMirrored("POSITION", Zero, shape)});
        }
    }
    if (mesh.blendShapes.size() > Mesh::MaxBlendShapes) {
        reader.Fail(fmt::format("expected at most {} blend shapes", Mesh::MaxBlendShapes));
    }
    return mesh;
}

}  // namespace Orvane::Engine
