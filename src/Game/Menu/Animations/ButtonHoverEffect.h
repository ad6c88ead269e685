/*
 * Scales an object up and back as the pointer enters and leaves.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/IPointerHoverHandler.h"

namespace Orvane::Menu::Animations {

/// Grows its object while the pointer is over it.
class ButtonHoverEffect : public Engine::Component, public Engine::IPointerHoverHandler {
public:
    void Describe(Engine::Fields& fields) override;
    // Both directions refer to this scale, so repeated hovering does not add up: at 1.1, a scale
    // of 2 grows to 2.2 each time.
    void Awake() override { _originalScale = Object().LocalScale(); }
    void OnDisable() override;

    void OnPointerEnter() override { Scale(_originalScale, _originalScale * _hoverScale); }
    // Starts from the current scale, so leaving halfway through the growth causes no jump.
    void OnPointerExit() override { Scale(Object().LocalScale(), _originalScale); }

private:
    void Scale(Engine::Vec3 from, Engine::Vec3 to);

    float _hoverScale = 1.1f;
    float _duration = 0.2f;  ///< Seconds.

    Engine::Vec3 _originalScale = Engine::One;
    Engine::TweenHandle _handle;
};

}  // namespace Orvane::Menu::Animations
