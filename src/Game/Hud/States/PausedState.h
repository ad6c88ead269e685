/*
 * Declares the pause state, which is made anew for each pause, so its flags and button list start
 * out fresh. Enter records what it found, the cursor and the mobile controls, and Exit uses that
 * to put them back.
 */
#pragma once

#include "Game/Hud/States/HudState.h"
#include "Game/Hud/Views/PausedView.h"

namespace Orvane::Hud::States {

/// The pause menu. It eases the game's time to a stop, and runs on real time itself.
class PausedState : public HudState {
public:
    PausedState(HudScreen& context, const HudServices& services, std::string menuSceneName)
        : HudState(context, services), _menuSceneName(std::move(menuSceneName)) {}

    HudScreenState State() const override { return HudScreenState::Pause; }
    void Enter() override;
    void Exit() override;

    /// Animates the menu away and then resumes. Further requests are ignored.
    void RequestExit();

private:
    // A button with its two resting places, recorded before it is moved so that it can slide
    // either way.
    struct MoveableButton {
        Engine::Ref<Engine::RectTransform> transform;
        Engine::Vec2 originalPosition;
        Engine::Vec2 hidedPosition;
    };

    void EaseTimeScale(float from, float to, float duration);
    void FadeBackground(float from, float to, float duration);
    void PutButtonsAside();
    void SlideButtons(Engine::Vec2 MoveableButton::*from, Engine::Vec2 MoveableButton::*to, Engine::Ease ease);
    void BindSliders();
    void BindSlider(const Views::PausedView::Row& row, float value, void (Settings::SettingsModel::*setter)(float));
    Engine::Routine ExitRoutine();
    void OnMenuButtonClicked();

    std::string _menuSceneName;
    Engine::Ref<Views::PausedView> _view;
    std::vector<MoveableButton> _buttons;
    Engine::Subscriptions _subscriptions;
    Engine::TweenGroup _tweens;
    // Kept apart from the other tweens, since a new fade cancels the old one while the slides and
    // the time ease go on.
    Engine::TweenHandle _fadeHandle;
    Engine::RoutineHandle _exitRoutine;
    bool _isAnimating = false;
    bool _cursorWasShown = false;
    // True if the mobile controls were on screen when the pause began.
    bool _mobileInputVisibleState = false;
};

}  // namespace Orvane::Hud::States
