#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Joystick.h"
#include "Game/Character/Input/IInputService.h"

namespace Orvane::Character::Input {

/// The on-screen controls: a joystick, a jump button, and drags on the right of the screen to look.
/// While they are hidden they give no input.
class MobileInput : public Engine::Component, public IInputService {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    Engine::Vec2 MoveInput() const override { return _moveJoystick->Direction(); }
    Engine::Vec2 LookInput() const override { return _lookInput; }
    bool IsRunHeld() const override { return glm::length(MoveInput()) >= _runMagnitude; }

    void Hide() { Object().SetActive(false); }
    void Show() { Object().SetActive(true); }
    bool IsShown() const { return Object().IsActiveSelf(); }

private:
    void UpdateLook();

    Engine::Ref<Engine::Joystick> _moveJoystick;
    Engine::Ref<Engine::Button> _jumpButton;
    float _runMagnitude = 0.75f;       ///< The joystick's deflection from which the player runs.
    float _lookAreaPercentage = 0.5f;  ///< A look drag begins at least this far across the screen.

    Engine::Vec2 _lookInput{0.0f};
    bool _runningState = false;
    std::optional<int> _currentFingerId;
    Engine::Vec2 _previousTouchPosition{0.0f};
    Engine::Subscription _jumpClicked;
};

/// For modal screens. On desktop there are no controls on screen, and these do nothing.
void HideMobileControls(IInputService& input);
void ShowMobileControls(IInputService& input);

}  // namespace Orvane::Character::Input
