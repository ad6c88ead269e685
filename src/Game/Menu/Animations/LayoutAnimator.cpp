/*
 * Moves UI elements between their authored positions and hidden ones, staggered or at once. Awake
 * records both sets of positions, which Slide and Place read by element index, so it has to run
 * before either.
 */
#include "Game/Menu/Animations/LayoutAnimator.h"

#include "Engine/Tween/Tween.h"

namespace Orvane::Menu::Animations {

using namespace Engine;

void LayoutAnimator::Describe(Fields& fields) {
    fields.Required("elements", _elements);
    fields.Optional("animationDuration", _animationDuration, 0.0f);
    fields.Optional("elementDelay", _elementDelay, 0.0f);
    fields.Optional("offScreenOffset", _offScreenOffset);
}

void LayoutAnimator::Awake() {
    for (const auto& element : _elements) {
        _originalPositions.push_back(element->AnchoredPosition());
        // With an offset of 1000, an element at x = 200 hides at x = -800; its height stays the
        // same.
        _hidedPositions.push_back(element->AnchoredPosition() - Vec2(_offScreenOffset, 0.0f));
    }
}

void LayoutAnimator::Slide(const Positions& from, const Positions& to, Ease ease) const {
    // With a delay of 0.1 s and a duration of 0.5 s, the third element moves from 0.2 s to 0.7 s.
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        Tween(from[i], to[i], _animationDuration)
            .WithDelay(_elementDelay * static_cast<float>(i))
            .WithEase(ease)
            .Bind(_elements[i], &RectTransform::SetAnchoredPosition);
    }
}

void LayoutAnimator::Place(const Positions& positions) const {
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        _elements[i]->SetAnchoredPosition(positions[i]);
    }
}

}  // namespace Orvane::Menu::Animations
