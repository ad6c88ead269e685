/*
 * Answers the input interface from axes sampled in Update, so move and look hold still between
 * updates, while the run key is asked for afresh.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Character/Input/IInputService.h"

namespace Orvane::Character::Input {

class DesktopInput : public Engine::Component, public IInputService {
public:
    void Update() override;

    Engine::Vec2 MoveInput() const override { return _moveInput; }
    Engine::Vec2 LookInput() const override { return _lookInput; }
    bool IsRunHeld() const override;

private:
    Engine::Vec2 _moveInput{0.0f};
    Engine::Vec2 _lookInput{0.0f};
    bool _currentRunState = false;
};

}  // namespace Orvane::Character::Input
