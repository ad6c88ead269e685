#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Room.h"

namespace Orvane::Engine {

using MaterialSlots = std::vector<std::shared_ptr<const Material>>;

/// Draws each sub-mesh with the material in the slot of the same number; one without a material is left out.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnEnable() override;

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

    const MaterialSlots& Materials() const { return _materials; }
    void SetMaterials(MaterialSlots materials) { _materials = std::move(materials); }
    /// First replaces each shared material by this object's own copy, named "<name> (Instance)".
    const MaterialSlots& MaterialInstances();

    /// Null for a mesh that takes its light from the probes.
    const Texture* Lightmap() const { return _lightmap.get(); }
    /// The light that a white texel of the lightmap stands for.
    float LightmapRange() const { return _lightmapRange; }
    void SetLightmap(std::shared_ptr<const Texture> lightmap, float range);

    /// The room that it hung under when it was enabled, or null.
    const Room* GetRoom() const { return _room.Get(); }

private:
    std::shared_ptr<const Mesh> _mesh;
    MaterialSlots _materials;
    std::shared_ptr<const Texture> _lightmap;
    float _lightmapRange = 1.0f;
    Ref<Room> _room;
};

}  // namespace Orvane::Engine
