#pragma once

#include "Engine/Ui/RectTransform.h"

namespace Orvane::Engine {

enum class StackDirection { Horizontal, Vertical };

constexpr auto EnumNames(StackDirection) { return std::array{"Horizontal", "Vertical"}; }

/// Lines up its active children that have a RectTransform, from the left or from the top. Across the line they keep
/// their anchors, and their anchored position moves them off their place, so they can be animated.
class StackLayout : public Component, public IContentFitter {
public:
    void Describe(Fields& fields) override;

    int Axis() const { return static_cast<int>(_direction); }
    /// The child's lowest coordinate along the line.
    float StartOf(const RectTransform& child, const Rect& area) const;
    Vec2 FitSize(Vec2 authoredSize) const override;

private:
    /// From the first child to the far side of `last`, or of the last of all.
    float LengthThrough(const RectTransform* last, Vec2 areaSize) const;

    StackDirection _direction = StackDirection::Vertical;
    float _spacing = 0.0f;
    float _padding = 0.0f;  ///< Before the first child and after the last.
    float _align = 0.5f;    ///< Where the line lies when there is room to spare: 0 at the start, 1 at the end.
    bool _fit = false;      ///< Its own rectangle takes the line's length.
};

}  // namespace Orvane::Engine
