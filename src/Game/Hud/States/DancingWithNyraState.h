#pragma once

#include "Game/Hud/States/HudState.h"

namespace Orvane::Hud::States {

/// The first dance. Its replays open the same panel over the default state.
class DancingWithNyraState : public HudState {
public:
    using HudState::HudState;

    HudScreenState State() const override { return HudScreenState::DancingWithNyraMiniGame; }
    void Enter() override;
    void Exit() override;
};

}  // namespace Orvane::Hud::States
