#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/UiFrame.h"

namespace Orvane::Engine {

/// A component that sizes its object's rectangle to what it holds.
class IContentFitter {
public:
    virtual ~IContentFitter() = default;
    virtual Vec2 FitSize(Vec2 authoredSize) const = 0;
};

/// Places a rectangle within its parent's. The object's local position is added to that place, and its local rotation
/// and scale apply about the pivot.
class RectTransform : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fractions of the parent's rectangle. Where they differ, the rectangle stretches with its parent.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }

    /// Of the pivot, from its place between the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { _anchoredPosition = position; }
    /// Puts the bottom left and top right corners this far from their anchors.
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return UiFrame::Of(Object()).rect.Size(); }
    /// In pixels: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> ScreenCorners() const { return UiFrame::Of(Object()).ScreenCorners(); }

    Vec2 SizeWithin(Vec2 parentSize) const;
    /// The point that the anchored position counts from.
    Vec2 AnchorWithin(const Rect& parent) const;

private:
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0.0f};
    Vec2 _sizeDelta{0.0f};  ///< Added to the distance between the anchors.
};

}  // namespace Orvane::Engine
