/*
 * Finds an object's rectangle and its transform to the target by recursing up the parents until a
 * Canvas supplies the root frame, then applying one OfChild step for each level on the way back
 * down. Hit tests run the other way: they invert the transform and compare in the object's own
 * units.
 */
#include "Engine/Ui/UiFrame.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/StackLayout.h"

namespace Orvane::Engine {

UiFrame UiFrame::Of(const SceneObject& object) {
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        return canvas->RootFrame();
    }
    return (object.Parent() ? Of(*object.Parent()) : UiFrame{}).OfChild(object);
}

UiFrame UiFrame::OfChild(const SceneObject& child) const {
    Rect own{-rect.Size() * 0.5f, rect.Size() * 0.5f};
    Vec2 origin = rect.Center();
    if (const auto* transform = child.GetComponent<RectTransform>()) {
        const Vec2 size = transform->SizeWithin(rect.Size());
        own = {-size * transform->Pivot(), size * (1.0f - transform->Pivot())};
        origin = transform->AnchorWithin(rect);
        if (const auto* stack = child.Parent() ? child.Parent()->GetComponent<StackLayout>() : nullptr) {
            const int axis = stack->Axis();
            // StartOf gives the edge where the item begins, while origin is where its pivot goes.
            // With a start of 10, a size of 40 and a pivot of 0.5, own.min is -20 and the origin
            // becomes 30.
            origin[axis] = stack->StartOf(*transform, rect) - own.min[axis];
        }
        origin += transform->AnchoredPosition();
    }
    return {own,
            toTarget * Compose(Vec3(origin, 0.0f) + child.LocalPosition(), child.LocalRotation(), child.LocalScale())};
}

std::optional<Vec2> UiFrame::FromScreen(Vec2 pixel) const {
    const glm::mat2 axes(toTarget);
    // A zero scale flattens the axes, which then have no inverse.
    if (std::abs(glm::determinant(axes)) < 1e-9f) {
        return std::nullopt;
    }
    return glm::inverse(axes) * (pixel - Vec2(toTarget[3]));
}

bool UiFrame::Contains(Vec2 pixel) const {
    const std::optional<Vec2> local = FromScreen(pixel);
    return local && rect.Contains(*local);
}

std::array<Vec2, 4> UiFrame::ScreenCorners() const {
    return {ToTarget(rect.min), ToTarget({rect.min.x, rect.max.y}), ToTarget(rect.max),
            ToTarget({rect.max.x, rect.min.y})};
}

}  // namespace Orvane::Engine
