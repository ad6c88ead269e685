/*
 * Loads a single mesh or material out of a model, named by a path of the form file#name. The whole
 * model is loaded through Assets, and the part returned is the model's own object, shared with it
 * rather than copied.
 */
#include "Engine/Models/Model.h"

namespace Orvane::Engine {
namespace {

struct PartPath {
    std::string file;
    std::string name;
};

PartPath Split(const std::string& path) {
    // The first mark splits the path, so a later one belongs to the part's name.
    const std::size_t mark = path.find('#');
    if (mark == std::string::npos) {
        throw ContentError(R"("{}": expected a model's part, as in "models/file.glb#Name")", path);
    }
    return {path.substr(0, mark), path.substr(mark + 1)};
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(Assets& assets, const std::string& path) {
    const auto [file, name] = Split(path);
    const auto model = assets.Load<Model>(file);
    for (const Model::Node& node : model->nodes) {
        // The name is the node's, not the mesh's. Nodes without a mesh are passed over, and the
        // first match in file order wins.
        if (node.mesh && node.name == name) {
            return node.mesh;
        }
    }
    throw ContentError("assets/{}: no mesh node \"{}\"", file, name);
}

std::shared_ptr<Material> Material::Load(Assets& assets, const std::string& path) {
    const auto [file, name] = Split(path);
    const auto model = assets.Load<Model>(file);
    std::string names;
    for (const auto& material : model->materials) {
        if (material->name == name) {
            return material;
        }
        // Gathered only for the message below, which lists what the file does have.
        names += fmt::format(" \"{}\"", material->name);
    }
    throw ContentError("assets/{}: no material \"{}\" among{}", file, name, names);
}

}  // namespace Orvane::Engine
