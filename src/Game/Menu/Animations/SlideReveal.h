#pragma once

#include "Engine/Ui/RectTransform.h"
#include "Game/Common/TweenExtensions.h"

namespace Orvane::Menu::Animations {

/// The base of the reveals that bring an image or a text in from off the screen when the scene starts.
class SlideReveal : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("delay", _delay);
        fields.Required("duration", _duration);
    }

protected:
    /// Moves the rectangle away by `displacement` at once, and after the delay slides it back.
    template <class Graphic>
    void Reveal(Engine::RectTransform& rectangle, Engine::Vec2 displacement,
                const Engine::Ref<Graphic>& graphic) const {
        using namespace Engine;
        constexpr float StartAlpha = 0.6f;
        const Vec2 target = rectangle.AnchoredPosition();
        rectangle.SetAnchoredPosition(target + displacement);
        Common::BindToColorA(Tween(StartAlpha, 1.0f, _duration).WithDelay(_delay).WithEase(Ease::InExpo), graphic);
        Tween(target + displacement, target, _duration)
            .WithDelay(_delay)
            .WithEase(Ease::InQuad)
            .Bind(&rectangle, &RectTransform::SetAnchoredPosition);
    }

private:
    float _delay = 0.0f;     ///< Seconds.
    float _duration = 0.0f;  ///< Seconds.
};

}  // namespace Orvane::Menu::Animations
