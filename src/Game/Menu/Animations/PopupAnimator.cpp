/*
 * Shows and hides a popup with two separate tweens, one for the backdrop's alpha and one for the
 * body's scale.
 */
#include "Game/Menu/Animations/PopupAnimator.h"

#include "Game/Common/TweenExtensions.h"

namespace Orvane::Menu::Animations {

using namespace Engine;

void PopupAnimator::Describe(Fields& fields) {
    fields.Required("background", _background);
    fields.Required("body", _body);
    fields.Optional("fadeDuration", _fadeDuration, 0.0f);
    fields.Optional("scaleDuration", _scaleDuration, 0.0f);
}

void PopupAnimator::ShowPopup() const {
    FadeBackground(true);
    Common::BindToLocalScale(Tween(Zero, One, _scaleDuration).WithEase(Ease::OutBack), *_body);
}

// The callback waits for the body's scale only; a fade set to last longer is still running when it
// is called.
void PopupAnimator::HidePopup(std::function<void()> onComplete) const {
    FadeBackground(false);
    Common::BindToLocalScale(Tween(One, Zero, _scaleDuration).WithEase(Ease::InBack).OnComplete(std::move(onComplete)),
                             *_body);
}

void PopupAnimator::FadeBackground(bool isShown) const {
    // Input switches at once, not at the end of the fade.
    _background->SetInteractable(isShown);
    _background->SetBlocksRaycasts(isShown);
    const float alpha = isShown ? 1.0f : 0.0f;
    // Showing runs from 0 to 1 and hiding from 1 to 0, whatever the alpha is at that moment.
    Tween(1.0f - alpha, alpha, _fadeDuration).Bind(_background, &CanvasGroup::SetAlpha);
}

}  // namespace Orvane::Menu::Animations
