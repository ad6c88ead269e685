/*
 * Runs the HUD as a state machine whose states come from a factory, reads Escape and C each frame
 * to pause, resume or open the wardrobe, and fades a panel in and out. SwitchState changes the
 * state, tells the listeners and then refreshes the wardrobe button. Initialize must run before
 * Start or any switch, since it fills the settings pointer and the state factory that they use.
 * The wardrobe service arrives separately, through AddWardrobeButton, and stays null in a scene
 * without one.
 */
#include "Game/Hud/HudScreen.h"

#include "Engine/Input/Input.h"
#include "Game/Common/TweenExtensions.h"
#include "Game/Common/Wardrobe/NyraCustomizationService.h"
#include "Game/Hud/States/DefaultState.h"
#include "Game/Hud/States/PausedState.h"
#include "Game/Hud/Views/PauseButtonView.h"
#include "Game/Hud/Views/PausedView.h"
#include "Game/Hud/Views/WardrobeButton.h"
#include "Game/Settings/LocalizedLabels.h"

namespace Orvane::Hud {

using namespace Engine;

void HudScreen::Describe(Fields& fields) {
    fields.Required("menuSceneName", _menuSceneName);
    fields.Required("textPrintingViewTemplate", _textPrintingViewTemplate);
    fields.Required("pauseButtonViewTemplate", _pauseButtonViewTemplate);
    fields.Required("wardrobeButtonTemplate", _wardrobeButtonTemplate);
    fields.Required("nyraCastomizationViewTemplate", _nyraCastomizationViewTemplate);
    fields.Required("pausedViewTemplate", _pausedViewTemplate);
    fields.Required("textPrintingWithOptionsViewTemplate", _textPrintingWithOptionsViewTemplate);
    fields.Required("questViewTemplate", _questViewTemplate);
    fields.Required("questEndedViewTemplate", _questEndedViewTemplate);
    fields.Required("dancingWithNyraMiniGameViewTemplate", _dancingWithNyraMiniGameViewTemplate);
    fields.Required("fixedRadioViewTemplate", _fixedRadioViewTemplate);
    fields.Required("audio", _audio);
    fields.Required("clickSound", _clickSound);
    fields.Required("popupSound", _popupSound);
    fields.Required("fadePanel", _fadePanel);
    fields.Required("fadeAnimationDuration", _fadeAnimationDuration);
    fields.Required("fadeDuration", _fadeDuration);
    fields.Required("fadeEase", _fadeEase);
    fields.Required("interstitialAdvTimerTemplate", _interstitialAdvTimerTemplate);
    fields.Required("adObjectRoot", _adPanel.root);
    fields.Required("adObjectBg", _adPanel.background);
    fields.Required("adObjectBody", _adPanel.body);
    fields.Required("adObjectConfirm", _adPanel.confirm);
}

void HudScreen::Initialize(Common::Cursor::ICursorService& cursorService, Platforms::IPlatform& platform,
                           Settings::SettingsModel& systemSettings, Character::Input::IInputService& inputService,
                           const Common::NicknameService& nicknameService,
                           Common::TextPrintingContainer& textPrintingContainer,
                           const Settings::LanguageFontsStorage& languageFontsStorage,
                           Common::AdAvailabilityService& adAvailabilityService) {
    _settings = &systemSettings;
    _languageFonts = &languageFontsStorage;
    const HudServices services{cursorService,       platform,        systemSettings,
                               inputService,        nicknameService, textPrintingContainer,
                               languageFontsStorage};
    _stateFactory = std::make_unique<HudStateFactory>(*this, services, _menuSceneName);
    // The first state does not go through SwitchState, so StateChanged is not raised for it.
    _stateMachine.Initialize(_stateFactory->CreateState(HudScreenState::Default), *this);
    RefreshWardrobeButton();
    Instantiate(_interstitialAdvTimerTemplate)
        .Initialize(platform, adAvailabilityService, _adPanel, inputService, *this);
}

void HudScreen::Start() { _settings->Invalidate(); }

void HudScreen::Update() {
    // Escape wins if both keys are pressed in the same frame.
    if (Service<Input>().WasPressed(Key::Escape)) {
        OnEscape();
    } else if (Service<Input>().WasPressed(Key::C)) {
        OnWardrobeKey();
    }
    // Whether the player is in free play also depends on interactions and movement locks, which
    // change without a state switch, so refreshing after switches alone would miss them.
    RefreshWardrobeButton();
}

void HudScreen::OnDestroy() {
    // No state is left when the scene goes, and the next scene must not start with time slowed or stopped.
    if (State() == HudScreenState::Pause) {
        Time().SetTimeScale(1.0f);
    }
}

// While paused, Escape asks the state to leave and does not switch by itself. Otherwise it pauses
// only if the pause button exists and is active, so hiding that button also turns the key off.
void HudScreen::OnEscape() {
    if (auto* paused = dynamic_cast<States::PausedState*>(_stateMachine.CurrentState())) {
        paused->RequestExit();
    } else if (const auto* button = GetView<Views::PauseButtonView>(); button && button->Object().IsActiveSelf()) {
        SwitchState(HudScreenState::Pause);
    }
}

// The key follows the button in the same way. ShowCustomization then still checks for free play
// itself.
void HudScreen::OnWardrobeKey() const {
    const auto* button = GetView<Views::WardrobeButton>();
    if (button && button->Object().IsActiveSelf() && _nyraCustomizationService) {
        _nyraCustomizationService->ShowCustomization();
    }
}

void HudScreen::AddWardrobeButton(Common::NyraCustomizationService& service) {
    _nyraCustomizationService = &service;
    RefreshWardrobeButton();
}

// Only the default state takes the service. In another state this does nothing, and the next
// refresh in the default state hands it over.
void HudScreen::RefreshWardrobeButton() const {
    auto* state = dynamic_cast<States::DefaultState*>(_stateMachine.CurrentState());
    if (state && _nyraCustomizationService) {
        state->SetNyraCustomizationService(*_nyraCustomizationService);
    }
}

void HudScreen::SwitchState(HudScreenState state) {
    // The machine switches first, so listeners of StateChanged run with the new state in place.
    _stateMachine.SwitchState(_stateFactory->CreateState(state));
    StateChanged.Raise(state);
    // After the quest service has answered, since the story's last page keeps the button away.
    RefreshWardrobeButton();
}

void HudScreen::SetUpPanel(const SceneObject& panel) {
    Settings::InitializeLabels(panel, *_settings, *_languageFonts);
    // A panel that has just been added would otherwise come after the fade panel in the sibling
    // order.
    UpdateHierarchy();
}

// The order of the two moves matters: the fade panel goes last, then the pause menu goes behind it
// in the list, which leaves other panels, fade, menu.
void HudScreen::UpdateHierarchy() {
    _fadePanel->Object().SetAsLastSibling();
    if (const auto* menu = GetView<Views::PausedView>()) {
        menu->Object().SetAsLastSibling();
    }
}

// The panel catches input from the start of the fade and goes on doing so until FadeOut, which
// lets go as its own fade begins.
void HudScreen::FadeIn() {
    _fadePanel->SetRaycastTarget(true);
    Common::BindToColorA(Fade(0.0f, 1.0f), _fadePanel);
}

void HudScreen::FadeOut() {
    _fadePanel->SetRaycastTarget(false);
    Common::BindToColorA(Fade(1.0f, 0.0f), _fadePanel);
}

// Input is caught only while the panel appears. With an animation of 0.5 seconds and a
// _fadeDuration of 2, it appears in 0.5, stays for 2 and vanishes in 0.5, so the whole takes 3
// seconds and input is free again after the first 0.5.
void HudScreen::FadeInOut() {
    const auto setAlpha = [panel = _fadePanel](float alpha) { Common::SetColorA(*panel, alpha); };
    const auto stopCatching = [panel = _fadePanel] { panel->SetRaycastTarget(false); };
    _fadePanel->SetRaycastTarget(true);
    Sequence()
        .Append(Fade(0.0f, 1.0f).OnComplete(stopCatching), _fadePanel, setAlpha)
        .Append(Fade(1.0f, 0.0f).WithDelay(_fadeDuration), _fadePanel, setAlpha)
        .Run();
}

// The length of one fade is _fadeAnimationDuration in either direction, while _fadeDuration is the
// pause between the two in FadeInOut.
Tween<float> HudScreen::Fade(float from, float to) const {
    return Tween(from, to, _fadeAnimationDuration).WithEase(_fadeEase);
}

}  // namespace Orvane::Hud
