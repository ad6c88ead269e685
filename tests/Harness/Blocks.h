#pragma once

#include "Engine/Core/Math.h"

#include <fmt/core.h>

namespace Orvane::Tests {

/// A solid box between two corners, as an object for LoadObjects, with its trailing comma.
inline std::string Block(std::string_view name, Engine::Vec3 min, Engine::Vec3 max) {
    const Engine::Vec3 center = (min + max) * 0.5f;
    const Engine::Vec3 size = max - min;
    return fmt::format(
        R"({{"name": "{}", "position": [{}, {}, {}], "components": {{"BoxCollider": {{"size": [{}, {}, {}]}}}}}},)",
        name, center.x, center.y, center.z, size.x, size.y, size.z);
}

/// A floor at height 0 inside four thin walls that stand 5 m from the origin.
inline std::string WalledYard() {
    return Block("Floor", {-6, -0.2f, -6}, {6, 0, 6}) + Block("North", {-6, 0, 5}, {6, 3, 5.1f}) +
           Block("South", {-6, 0, -5.1f}, {6, 3, -5}) + Block("East", {5, 0, -6}, {5.1f, 3, 6}) +
           Block("West", {-5.1f, 0, -6}, {-5, 3, 6});
}

}  // namespace Orvane::Tests
