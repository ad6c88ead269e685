/*
 * Turns touches and on-screen widgets into character input. Update raises run changes, then
 * follows one finger at a time for looking: it is taken when it lands in the look area, and let go
 * when its touch ends or vanishes. The jump button is listened to from OnEnable until OnDisable.
 */
#include "Game/Character/Input/MobileInput.h"

#include "Engine/Input/Input.h"

#include <algorithm>

namespace Orvane::Character::Input {

using Engine::Touch;
using Engine::TouchPhase;

void MobileInput::Describe(Engine::Fields& fields) {
    fields.Required("moveJoystick", _moveJoystick);
    fields.Required("jumpButton", _jumpButton);
    fields.Optional("runMagnitude", _runMagnitude, 0.0f, 1.0f);
    fields.Optional("lookAreaPercentage", _lookAreaPercentage, 0.0f, 1.0f);
}

void MobileInput::OnEnable() {
    _jumpClicked = _jumpButton->Clicked.Subscribe([this] { JumpPressed.Raise(); });
}

void MobileInput::Update() {
    if (const bool running = IsRunHeld(); running != _runningState) {
        _runningState = running;
        RunningToggled.Raise(running);
    }
    UpdateLook();
}

void MobileInput::OnDisable() {
    _jumpClicked.Reset();
    // Otherwise the view would spin on for as long as the controls are hidden.
    _lookInput = Engine::Vec2(0.0f);
}

void MobileInput::UpdateLook() {
    // Cleared first, as the look is a per-frame amount: a resting finger gives zero, not its last
    // drag again.
    _lookInput = Engine::Vec2(0.0f);
    const auto touches = Service<Engine::Input>().Touches();
    if (!_currentFingerId) {
        // With a share of 0.5 and a screen 2000 wide, a touch must begin at x = 1000 or beyond;
        // where it drags afterwards doesn't matter.
        const float lookAreaStart = _lookAreaPercentage * static_cast<float>(Service<Engine::Screen>().Size().x);
        const auto begun = std::ranges::find_if(touches, [&](const Touch& touch) {
            return touch.phase == TouchPhase::Began && touch.position.x >= lookAreaStart;
        });
        if (begun != touches.end()) {
            _currentFingerId = begun->fingerId;
            _previousTouchPosition = begun->position;
        }
        return;
    }

    const auto touch = std::ranges::find(touches, *_currentFingerId, &Touch::fingerId);
    if (touch == touches.end() || touch->IsOver()) {
        _currentFingerId.reset();
    } else if (touch->phase == TouchPhase::Moved) {
        // A move from x = 1200 to 1210 gives 10, and 1210 becomes the start of the next step.
        _lookInput = touch->position - std::exchange(_previousTouchPosition, touch->position);
    }
}

void HideMobileControls(IInputService& input) {
    if (auto* controls = dynamic_cast<MobileInput*>(&input)) {
        controls->Hide();
    }
}

void ShowMobileControls(IInputService& input) {
    if (auto* controls = dynamic_cast<MobileInput*>(&input)) {
        controls->Show();
    }
}

}  // namespace Orvane::Character::Input
