#pragma once

#include "Engine/Models/GltfFile.h"
#include "Engine/Rendering/Mesh.h"

namespace Orvane::Engine {

/// glTF is right-handed; negating z takes a point or a direction into the engine's space.
inline Vec3 Mirrored(Vec3 v) { return {v.x, v.y, -v.z}; }

/// Joins the primitives into one mesh, with a sub-mesh for each. Private to the importer.
Mesh ReadMesh(const GltfFile& file, const tinygltf::Mesh& source);

}  // namespace Orvane::Engine
