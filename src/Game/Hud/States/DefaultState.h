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

    /// Shows the wardrobe button if the wardrobe can be opened just now, and otherwise hides it.
    void SetNyraCustomizationService(Common::NyraCustomizationService& service);

private:
    void OnPauseClicked() const { Context().SwitchState(HudScreenState::Pause); }
    void OnWardrobeClicked() const;

    Common::NyraCustomizationService* _nyraCustomizationService = nullptr;
    Engine::Subscriptions _clicks;
};

}  // namespace Orvane::Hud::States
