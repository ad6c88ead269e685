/*
 * Reads a mesh renderer's fields, rejects one left without a mesh or materials, and looks up its
 * room on being enabled.
 */
#include "Engine/Rendering/MeshRenderer.h"

namespace Orvane::Engine {

void MeshRenderer::Describe(Fields& fields) {
    fields.Optional("mesh", _mesh);
    fields.Optional("materials", _materials);
}

void MeshRenderer::Validate() {
    if (!_mesh || _materials.empty()) {
        throw ContentError(R"(expected "mesh" and "materials" on an object that is not a model's mesh node)");
    }
}

void MeshRenderer::OnEnable() {
    Listed::OnEnable();
    _room = Object().GetComponentInParent<Room>();
}

const MaterialSlots& MeshRenderer::MaterialInstances() {
    constexpr std::string_view Suffix = " (Instance)";
    for (auto& material : _materials) {
        // A slot keeps its material only if that bears the suffix and nothing else holds it. An
        // instance with a use count of 2 is copied again, but its name does not gain a second
        // suffix.
        if (material && (!material->name.ends_with(Suffix) || material.use_count() != 1)) {
            auto copy = std::make_shared<Material>(*material);
            if (!copy->name.ends_with(Suffix)) {
                copy->name += Suffix;
            }
            material = std::move(copy);
        }
    }
    return _materials;
}

void MeshRenderer::SetLightmap(std::shared_ptr<const Texture> lightmap, float range) {
    _lightmap = std::move(lightmap);
    _lightmapRange = range;
}

}  // namespace Orvane::Engine
