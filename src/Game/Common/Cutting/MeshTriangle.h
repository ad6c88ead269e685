#pragma once

#include "Engine/Core/Math.h"

#include <array>

namespace Orvane::Common {

/// A triangle with as much of its corners as survives a cut.
struct MeshTriangle {
    struct Corner {
        Engine::Vec3 position = Engine::Zero;
        Engine::Vec3 normal = Engine::Zero;
        Engine::Vec2 uv{0.0f};
    };

    std::array<Corner, 3> corners;
    std::size_t submeshIndex = 0;
};

}  // namespace Orvane::Common
