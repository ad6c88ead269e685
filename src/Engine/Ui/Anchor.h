#pragma once

#include "Engine/Core/Math.h"

#include <array>

namespace Orvane::Engine {

// clang-format off
/// One of nine points of a rectangle.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

constexpr auto EnumNames(Anchor) {
    return std::array{"BottomLeft", "Bottom", "BottomRight", "Left", "Center", "Right", "TopLeft", "Top", "TopRight"};
}
// clang-format on

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 FractionOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vec2(Int2(index % 3, index / 3)) * 0.5f;
}

/// A choice among the two axes.
enum class Axes { None, Width, Height, Both };

constexpr auto EnumNames(Axes) { return std::array{"None", "Width", "Height", "Both"}; }

/// Axis 0 is the width.
constexpr bool Includes(Axes axes, int axis) { return axes == Axes::Both || static_cast<int>(axes) == axis + 1; }

}  // namespace Orvane::Engine
