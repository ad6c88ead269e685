#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <vector>

namespace Orvane::Engine {

/// Triangles in local space. It does not change once it is shared: a changed shape is a new mesh.
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Vec2> lightmapUvs;
    /// One list of triangle corners for each material slot. A list may be empty.
    std::vector<std::vector<std::uint32_t>> subMeshes;
};

}  // namespace Orvane::Engine
