/*
 * Adds up the children's lengths along one axis, both to size its own rectangle and to tell where
 * each child starts in it.
 */
#include "Engine/Ui/StackLayout.h"

namespace Orvane::Engine {

void StackLayout::Describe(Fields& fields) {
    fields.Optional("direction", _direction);
    fields.Optional("spacing", _spacing);
    fields.Optional("padding", _padding);
    fields.Optional("align", _align, 0.0f, 1.0f);
    fields.Optional("fit", _fit);
}

float StackLayout::StartOf(const RectTransform& child, const Rect& area) const {
    const Vec2 size = area.Size();
    const float spare = size[Axis()] - 2.0f * _padding - LengthThrough(nullptr, size);
    // In a horizontal area 100 wide, with padding 10, spacing 5 and children of 20 and 30, the
    // spare length is 25. At an align of 0.5 the second child ends at 10 + 12.5 + 55 = 77.5 and
    // starts at 47.5.
    const float farSide = _padding + spare * _align + LengthThrough(&child, size);
    return _direction == StackDirection::Vertical ? area.max.y - farSide
                                                  : area.min.x + farSide - child.SizeWithin(size).x;
}

Vec2 StackLayout::FitSize(Vec2 authoredSize) const {
    Vec2 size = authoredSize;
    if (_fit) {
        size[Axis()] = LengthThrough(nullptr, authoredSize) + 2.0f * _padding;
    }
    return size;
}

float StackLayout::LengthThrough(const RectTransform* last, Vec2 areaSize) const {
    // Cancels the spacing added before the first child. With no children the result is raised to
    // 0.
    float length = -_spacing;
    for (const auto& child : Object().Children()) {
        const auto* transform = child->GetComponent<RectTransform>();
        if (transform && child->IsActiveSelf()) {
            length += _spacing + transform->SizeWithin(areaSize)[Axis()];
        }
        if (last && transform == last) {
            break;
        }
    }
    return std::max(length, 0.0f);
}

}  // namespace Orvane::Engine
