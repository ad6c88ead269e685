/*
 * Declares the menu's scene-side component: references filled from scene data, events for the
 * presenter to subscribe to, and thin calls that the router uses to move panels. It makes no
 * decisions about the game, so a click leaves as an event and comes back, if at all, as a call to
 * show or hide something.
 */
#pragma once

#include "Engine/Animation/TimelineDirector.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Game/Menu/Animations/ButtonHoverEffect.h"
#include "Game/Menu/Animations/LayoutAnimator.h"
#include "Game/Menu/Animations/PopupAnimator.h"

namespace Orvane::Menu {

/// Turns the menu's clicks into events, and slides the main panel in when the intro has ended.
class MainMenuView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Start() override;

    void SetContinueButtonActive(bool active) const;
    void UpdateLanguageDisplay(const std::string& languageName, std::shared_ptr<const Engine::Texture> icon) const;

    // The layout calls are independent of each other: showing one does not hide the other, so the
    // router calls them in pairs.
    void ShowMainLayout() const { _mainLayoutAnimator->ShowLayout(); }
    void HideMainLayout() const { _mainLayoutAnimator->HideLayout(); }
    void ShowLangLayout() const { _langLayoutAnimator->ShowLayout(); }
    void HideLangLayout() const { _langLayoutAnimator->HideLayout(); }
    void ShowPopup() const { _popupAnimator->ShowPopup(); }
    // The callback is moved on to the animator; the router passes null, as nothing has to follow.
    void HidePopup(std::function<void()> onComplete) const { _popupAnimator->HidePopup(std::move(onComplete)); }

    // Raised by the buttons that Start forwards; the presenter is what gives them a meaning.
    Engine::Event<> OnContinueClicked;
    Engine::Event<> OnNewGameClicked;
    Engine::Event<> OnLanguageClicked;
    Engine::Event<> OnLangBackClicked;
    Engine::Event<> OnLangLeftClicked;
    Engine::Event<> OnLangRightClicked;
    Engine::Event<> OnPopupConfirm;
    Engine::Event<> OnPopupCancel;

private:
    // Takes the event by reference and keeps its address, so pass one of the members above and not
    // a temporary.
    void Forward(Engine::Button& button, const Engine::Event<>& event);

    Engine::Ref<Engine::TimelineDirector> _playableDirector;

    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<Engine::Button> _newGameButton;
    Engine::Ref<Engine::Button> _languageButton;

    Engine::Ref<Engine::Button> _langBackButton;
    Engine::Ref<Engine::Button> _langLeftButton;
    Engine::Ref<Engine::Button> _langRightButton;
    Engine::Ref<Engine::Text> _langDisplayText;
    Engine::Ref<Engine::Image> _langIcon;

    Engine::Ref<Engine::Button> _popupYesButton;
    Engine::Ref<Engine::Button> _popupNoButton;

    Engine::Ref<Animations::LayoutAnimator> _mainLayoutAnimator;
    Engine::Ref<Animations::LayoutAnimator> _langLayoutAnimator;
    Engine::Ref<Animations::PopupAnimator> _popupAnimator;
    // May be null, as the only optional reference here.
    Engine::Ref<Animations::ButtonHoverEffect> _continueHoverEffect;

    // Declared after the events, so it is destroyed before them and no click is left pointing at
    // an event that has gone.
    Engine::Subscriptions _clicks;
    // Kept apart from the clicks because it is dropped on its own when the intro ends.
    Engine::Subscription _introStopped;
};

}  // namespace Orvane::Menu
