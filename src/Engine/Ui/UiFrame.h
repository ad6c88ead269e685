#pragma once

#include "Engine/Scene/SceneObject.h"

#include <array>

namespace Orvane::Engine {

/// Where a UI object is. Frames are worked out when asked for, so they are never out of date.
struct UiFrame {
    Rect rect;            ///< In the object's own units, with its pivot at the origin.
    Mat4 toTarget{1.0f};  ///< From those units to screen pixels, or to the world.

    /// An object without a RectTransform fills its parent. Outside a canvas a frame is empty.
    static UiFrame Of(const SceneObject& object);
    /// The same, when this is the frame of the object's parent.
    UiFrame OfChild(const SceneObject& child) const;

    Vec3 ToTarget(Vec2 local) const { return toTarget * Vec4(local, 0.0f, 1.0f); }
    /// Nothing while the object is scaled to zero.
    std::optional<Vec2> FromScreen(Vec2 pixel) const;
    bool Contains(Vec2 pixel) const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> ScreenCorners() const;
    Vec2 ScreenCenter() const { return ToTarget(rect.Center()); }
};

}  // namespace Orvane::Engine
