/*
 * Reads how a rectangle is anchored, and turns margins and corner offsets alike into the size
 * delta and anchored position from which it is placed.
 */
#include "Engine/Ui/RectTransform.h"

#include "Engine/Ui/Anchor.h"

namespace Orvane::Engine {

void RectTransform::Describe(Fields& fields) {
    // Sets the anchors and the pivot together, so it is read first and the fields below can
    // override parts of it.
    if (Anchor anchor{}; fields.Optional("anchor", anchor)) {
        _anchorMin = _anchorMax = _pivot = FractionOf(anchor);
    }
    Axes stretch = Axes::None;
    fields.Optional("stretch", stretch);
    for (const int axis : {0, 1}) {
        if (Includes(stretch, axis)) {
            _anchorMin[axis] = 0.0f;
            _anchorMax[axis] = 1.0f;
        }
    }
    fields.Optional("anchorMin", _anchorMin);
    fields.Optional("anchorMax", _anchorMax);
    fields.Optional("pivot", _pivot);
    fields.Optional("position", _anchoredPosition);
    fields.Optional("size", _sizeDelta);
    // In the order left, bottom, right, top, and only for axes that stretch. With 10 left, 30
    // right and a pivot of 0.5, the size delta is -40 and the position 10 - 20 = -10.
    if (Vec4 margins{}; fields.Optional("margins", margins)) {
        for (const int axis : {0, 1}) {
            if (_anchorMin[axis] != _anchorMax[axis]) {
                _sizeDelta[axis] = -margins[axis] - margins[axis + 2];
                _anchoredPosition[axis] = margins[axis] + _sizeDelta[axis] * _pivot[axis];
            }
        }
    }
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    _anchoredPosition = min + _sizeDelta * _pivot;
}

Vec2 RectTransform::SizeWithin(Vec2 parentSize) const {
    // Clamped, since margins wider than the parent would give a negative size.
    const Vec2 size = glm::max(parentSize * (_anchorMax - _anchorMin) + _sizeDelta, 0.0f);
    const auto* fitter = Object().GetComponent<IContentFitter>();
    return fitter ? fitter->FitSize(size) : size;
}

Vec2 RectTransform::AnchorWithin(const Rect& parent) const {
    return parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

}  // namespace Orvane::Engine
