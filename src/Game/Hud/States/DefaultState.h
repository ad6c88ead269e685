#pragma once

#include "Game/Hud/States/HudState.h"

namespace Orvane::Hud::States {

/// Free play. Both quest panels start hidden; the scene's quest service shows the right one.
class DefaultState : public HudState {
public:
    using HudState::HudState;

    HudScreenState State() const override { return HudScreenState::Default; }
    void Enter() override;
    void Exit() override;

private:
    void OnPauseClicked() const { Context().SwitchState(HudScreenState::Pause); }

    Engine::Subscriptions _clicks;
};

}  // namespace Orvane::Hud::States
