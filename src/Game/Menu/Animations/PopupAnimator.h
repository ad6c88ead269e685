#pragma once

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Orvane::Menu::Animations {

/// Fades a popup's backdrop and pops its body. The popup must be authored hidden.
class PopupAnimator : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowPopup() const;
    /// Clicks go through at once. The callback may be empty.
    void HidePopup(std::function<void()> onComplete) const;

private:
    void FadeBackground(bool isShown) const;

    Engine::Ref<Engine::CanvasGroup> _background;
    Engine::Ref<Engine::SceneObject> _body;
    float _fadeDuration = 0.3f;   ///< Seconds.
    float _scaleDuration = 0.5f;  ///< Seconds.
};

}  // namespace Orvane::Menu::Animations
