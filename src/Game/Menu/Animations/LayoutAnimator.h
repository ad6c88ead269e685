#pragma once

#include "Engine/Tween/Ease.h"
#include "Engine/Ui/RectTransform.h"

namespace Orvane::Menu::Animations {

/// Slides a panel's elements in from the left one after another, and back out. A slide that is still running is not
/// cancelled: the later one is applied after it, and so wins.
class LayoutAnimator : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

    void ShowLayout() const { Slide(_hidedPositions, _originalPositions, Engine::Ease::OutQuad); }
    void HideLayout() const { Slide(_originalPositions, _hidedPositions, Engine::Ease::InQuad); }
    void ShowImmediately() const { Place(_originalPositions); }
    void HideImmediately() const { Place(_hidedPositions); }

private:
    using Positions = std::vector<Engine::Vec2>;

    void Slide(const Positions& from, const Positions& to, Engine::Ease ease) const;
    void Place(const Positions& positions) const;

    std::vector<Engine::Ref<Engine::RectTransform>> _elements;
    float _animationDuration = 0.5f;   ///< Seconds for each element.
    float _elementDelay = 0.1f;        ///< Seconds from one element's start to the next one's.
    float _offScreenOffset = 1000.0f;  ///< UI units; if it is too small, hidden elements stay on the screen.

    Positions _originalPositions;
    Positions _hidedPositions;
};

}  // namespace Orvane::Menu::Animations
