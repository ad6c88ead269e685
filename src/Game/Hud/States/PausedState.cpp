/*
 * Runs the pause menu from opening to resume. Enter shows the menu and the cursor, and eases the
 * time scale from 1 to 0 while the background fades in and the buttons slide in. A resume click
 * starts ExitRoutine, which plays this backwards and then switches to the default state, and that
 * switch calls Exit. Exit stops whatever still runs and restores full speed, so a switch from
 * elsewhere also ends the pause. The menu button loads another scene instead.
 */
#include "Game/Hud/States/PausedState.h"

#include "Game/Character/Input/MobileInput.h"
#include "Game/Common/TweenExtensions.h"
#include "Game/Settings/LocalizedLabels.h"

namespace Orvane::Hud::States {

using namespace Engine;
using Settings::SettingsModel;

namespace {

// Real seconds.
constexpr float SlowDownDuration = 0.8f;
constexpr float FadeInDuration = 0.5f;
constexpr float FadeOutDuration = 0.4f;
// Has to cover the fade-out and the last button's slide. A ninth button starts at 8 * 0.05 = 0.4 s
// and arrives at 0.7 s, just in time; a tenth would be cut short.
constexpr float ExitDuration = 0.7f;
constexpr float SlideDuration = 0.3f;
constexpr float SlideDelay = 0.05f;

constexpr float OffScreenDistance = 2500.0f;

/// A whole percentage; halves go to the even neighbour.
void SetSliderAmountText(const Views::PausedView::Row& row) {
    // A value of 0.125 gives 12.5 and shows as 12, and one of 1.2 is clamped and shows as 100.
    row.amountText->SetText(std::to_string(std::lrint(Clamp01(row.slider->Value()) * 100.0f)));
}

}  // namespace

void PausedState::Enter() {
    Context().PlayPopupSound();
    // Read before the cursor is shown, or Exit would never hide it again.
    _cursorWasShown = Services().cursor.IsCursorShown();
    Services().cursor.ShowCursor();
    _view = AddView(Context().PausedViewTemplate());
    Settings::InitializeLabels(_view->Object(), Services().settings, Services().languageFonts);

    EaseTimeScale(1.0f, 0.0f, SlowDownDuration);
    // The view's own alpha is the target, so it is read before the fade begins to change it.
    FadeBackground(0.0f, _view->BgImage()->GetColor().a, FadeInDuration);
    // Fills the list that SlideButtons walks, and moves the buttons out of sight so that those
    // with a delay do not wait in plain view.
    PutButtonsAside();
    SlideButtons(&MoveableButton::hidedPosition, &MoveableButton::originalPosition, Ease::OutQuad);

    _subscriptions += _view->ResumeButton().Clicked.Subscribe(this, &PausedState::RequestExit);
    BindSliders();
    // The cast gives null for other kinds of input; the flag then stays false and Exit shows no
    // controls.
    if (auto* controls = dynamic_cast<Character::Input::MobileInput*>(&Services().input)) {
        _mobileInputVisibleState = controls->IsShown();
        controls->Hide();
    }
    _subscriptions += _view->MenuButton().Clicked.Subscribe(this, &PausedState::OnMenuButtonClicked);
}

void PausedState::Exit() {
    Context().PlayClickSound();
    // Cancelled before the time scale is set, or a running ease could overwrite the 1.
    _tweens.Cancel();
    _fadeHandle.Cancel();
    // Drops a resume that is still waiting, which would otherwise switch the HUD to the default
    // state later.
    _exitRoutine.Stop();
    Context().Time().SetTimeScale(1.0f);
    // A panel that was open under the menu, such as the radio, still needs the cursor.
    if (!_cursorWasShown) {
        Services().cursor.HideCursor();
    }
    if (!_view) {
        return;
    }
    DestroyViews();
    Services().platform.Save();
    if (_mobileInputVisibleState) {
        Character::Input::ShowMobileControls(Services().input);
    }
}

void PausedState::RequestExit() {
    // The exchange returns the old flag, so just the first call gets through. The flag is not
    // reset, as the next pause has a new state object.
    if (!std::exchange(_isAnimating, true)) {
        _exitRoutine = Context().StartRoutine(ExitRoutine());
    }
}

Routine PausedState::ExitRoutine() {
    // Starts from the present alpha, so that resuming during the fade-in causes no jump.
    FadeBackground(_view->BgImage()->GetColor().a, 0.0f, FadeOutDuration);
    EaseTimeScale(0.0f, 1.0f, ExitDuration);
    SlideButtons(&MoveableButton::originalPosition, &MoveableButton::hidedPosition, Ease::InQuad);
    // Waits in real time, because game time starts out stopped here and would make the wait
    // outlast the animation.
    co_await RealSeconds(ExitDuration);
    // The switch destroys this state, so no member may be touched after it.
    Context().SwitchState(HudScreenState::Default);
}

void PausedState::OnMenuButtonClicked() {
    _tweens.Cancel();
    Context().Time().SetTimeScale(1.0f);
    Context().GetWorld().LoadScene(_menuSceneName);
}

void PausedState::EaseTimeScale(float from, float to, float duration) {
    const auto apply = [&clock = Context().Time()](float scale) { clock.SetTimeScale(scale); };
    // In scaled time the ease down to 0 would slow itself as it went.
    _tweens += Tween(from, to, duration).WithEase(Ease::OutQuad).InRealTime().Bind(&Context(), apply);
}

void PausedState::FadeBackground(float from, float to, float duration) {
    // Left running, a fade-in would outlast a fade-out that was begun soon after it.
    _fadeHandle.Cancel();
    _fadeHandle =
        Common::BindToColorA(Tween(from, to, duration).WithEase(Ease::OutQuad).InRealTime(), _view->BgImage());
}

void PausedState::PutButtonsAside() {
    for (const Ref<RectTransform>& transform : _view->MoveableButtons()) {
        const Vec2 original = transform->AnchoredPosition();
        // The list's size is the index of the button being added: the first goes left, the second
        // right, and so on. With an original x of 100, they start at -2400 and 2600.
        const Vec2 hidden = original + Vec2(_buttons.size() % 2 == 0 ? -OffScreenDistance : OffScreenDistance, 0.0f);
        _buttons.push_back({transform, original, hidden});
        transform->SetAnchoredPosition(hidden);
    }
}

// The member pointers choose the direction, so one loop serves both the way in and the way out.
void PausedState::SlideButtons(Vec2 MoveableButton::*from, Vec2 MoveableButton::*to, Ease ease) {
    float delay = 0.0f;
    for (const MoveableButton& button : _buttons) {
        _tweens += Tween(button.*from, button.*to, SlideDuration)
                       .WithEase(ease)
                       .WithDelay(delay)
                       .InRealTime()
                       .Bind(button.transform, &RectTransform::SetAnchoredPosition);
        delay += SlideDelay;
    }
}

void PausedState::BindSliders() {
    const SettingsModel& settings = Services().settings;
    BindSlider(_view->Music(), settings.MusicVolume(), &SettingsModel::SetMusicVolume);
    BindSlider(_view->Sounds(), settings.SoundVolume(), &SettingsModel::SetSoundVolume);
    BindSlider(_view->ReplicaSounds(), settings.SoundReplicasVolume(), &SettingsModel::SetSoundReplicasVolume);
    BindSlider(_view->Sensitivity(), settings.Sensitivity(), &SettingsModel::SetSensitivity);
}

void PausedState::BindSlider(const Views::PausedView::Row& row, float value, void (SettingsModel::*setter)(float)) {
    // Set before anything listens, so that opening the menu changes no setting.
    row.slider->SetValue(value);
    // Nothing listens yet, so the first text has to be written by hand.
    SetSliderAmountText(row);
    // The row is captured by copy, as the caller's reference need not outlast this call.
    _subscriptions += row.slider->ValueChanged.Subscribe([&settings = Services().settings, row, setter](float changed) {
        (settings.*setter)(changed);
        SetSliderAmountText(row);
    });
}

}  // namespace Orvane::Hud::States
