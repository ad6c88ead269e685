/*
 * Forwards button clicks to the view's public events and shows the state that the presenter gives
 * it. Start hides both layouts and waits for the intro's director to stop, which brings in the
 * main one. After that, layouts change only when the router asks.
 */
#include "Game/Menu/MainMenuView.h"

namespace Orvane::Menu {

using namespace Engine;

void MainMenuView::Describe(Fields& fields) {
    fields.Required("playableDirector", _playableDirector);
    fields.Required("continueButton", _continueButton);
    fields.Required("newGameButton", _newGameButton);
    fields.Required("languageButton", _languageButton);
    fields.Required("langBackButton", _langBackButton);
    fields.Required("langLeftButton", _langLeftButton);
    fields.Required("langRightButton", _langRightButton);
    fields.Required("langDisplayText", _langDisplayText);
    fields.Required("langIcon", _langIcon);
    fields.Required("popupYesButton", _popupYesButton);
    fields.Required("popupNoButton", _popupNoButton);
    fields.Required("mainLayoutAnimator", _mainLayoutAnimator);
    fields.Required("langLayoutAnimator", _langLayoutAnimator);
    fields.Required("popupAnimator", _popupAnimator);
    fields.Optional("continueHoverEffect", _continueHoverEffect);
}

void MainMenuView::Start() {
    Forward(*_continueButton, OnContinueClicked);
    Forward(*_newGameButton, OnNewGameClicked);
    Forward(*_languageButton, OnLanguageClicked);
    Forward(*_langBackButton, OnLangBackClicked);
    Forward(*_langLeftButton, OnLangLeftClicked);
    Forward(*_langRightButton, OnLangRightClicked);
    Forward(*_popupYesButton, OnPopupConfirm);
    Forward(*_popupNoButton, OnPopupCancel);

    // Hidden without an animation, so neither panel is on show while the intro plays.
    _mainLayoutAnimator->HideImmediately();
    _langLayoutAnimator->HideImmediately();
    _introStopped = _playableDirector->Stopped.Subscribe([this](const TimelineDirector&) {
        ShowMainLayout();
        // Only the first stop counts; a later one would otherwise bring the main panel in over
        // whatever is open.
        _introStopped.Reset();
    });
}

// Subscribes the event's own Raise to the click. The subscription holds the event's address, so
// the event must live at least as long as the subscription.
void MainMenuView::Forward(Button& button, const Event<>& event) {
    _clicks += button.Clicked.Subscribe(&event, &Event<>::Raise);
}

void MainMenuView::SetContinueButtonActive(bool active) const {
    _continueButton->SetInteractable(active);
    // The hover effect is optional, so the button may have none to switch along with it.
    if (_continueHoverEffect) {
        _continueHoverEffect->SetEnabled(active);
    }
}

void MainMenuView::UpdateLanguageDisplay(const std::string& languageName, std::shared_ptr<const Texture> icon) const {
    _langDisplayText->SetText(languageName);
    _langIcon->SetSprite(std::move(icon));
}

}  // namespace Orvane::Menu
