#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Orvane::Engine {

class Assets;

/// Triangles in local space. It does not change once it is shared: a changed shape is a new mesh.
/// A list of per-vertex values is either empty or as long as `positions`.
struct Mesh {
    static constexpr std::size_t MaxBlendShapes = 4;  ///< A skinned renderer keeps a weight for each.

    struct BlendShape {
        std::string name;
        std::vector<Vec3> offsets;
    };

    /// From "models/file.glb#Node". The model importer implements it.
    static std::shared_ptr<Mesh> Load(Assets& assets, const std::string& path);

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Vec2> lightmapUvs;
    /// One list of triangle corners for each material slot. A list may be empty.
    std::vector<std::vector<std::uint32_t>> subMeshes;
    std::vector<Vec4> colors;  ///< Linear.
    std::vector<Vec4> joints;  ///< Four whole numbers.
    std::vector<Vec4> jointWeights;
    std::vector<BlendShape> blendShapes;
};

}  // namespace Orvane::Engine
