#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace Orvane::Character::Input {

/// What the player wants the character to do, whatever the device.
class IInputService {
public:
    virtual ~IInputService() = default;

    /// x strafes right and y walks forward, each from -1 to 1.
    virtual Engine::Vec2 MoveInput() const = 0;
    /// This frame's amount: x turns right and y tilts up.
    virtual Engine::Vec2 LookInput() const = 0;
    /// Whether running is asked for now. RunningToggled tells only of changes, which go unheard while the body is
    /// switched off.
    virtual bool IsRunHeld() const = 0;

    /// Carries the new state.
    Engine::Event<bool> RunningToggled;
    Engine::Event<> JumpPressed;
};

}  // namespace Orvane::Character::Input
