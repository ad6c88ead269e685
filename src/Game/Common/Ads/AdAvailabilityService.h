#pragma once

#include "Engine/Scene/World.h"
#include "Game/WorldInteractions/InteractionService.h"

namespace Orvane::Common {

/// Says whether an ad may interrupt the player now. It outlives scenes, and so forgets what a scene has told it when
/// that scene goes.
class AdAvailabilityService {
public:
    AdAvailabilityService(const WorldInteractions::InteractionService& interactionService, Engine::World& world);

    bool IsAdAvailable() const;

    bool IsRadioMinigameActive() const { return _isRadioMinigameActive; }
    void SetIsRadioMinigameActive(bool isActive) { _isRadioMinigameActive = isActive; }
    bool IsDanceMinigameActive() const { return _isDanceMinigameActive; }
    void SetIsDanceMinigameActive(bool isActive) { _isDanceMinigameActive = isActive; }

    /// The ad-offer popup is on the screen, and the world takes no clicks.
    bool IsAdMenuDisplay() const { return _isAdMenuDisplay; }
    void SetIsAdMenuDisplay(bool isDisplayed) { _isAdMenuDisplay = isDisplayed; }

private:
    const WorldInteractions::InteractionService& _interactionService;
    const Engine::World& _world;
    bool _isRadioMinigameActive = false;
    bool _isDanceMinigameActive = false;
    bool _isAdMenuDisplay = false;
    Engine::Subscription _sceneUnloaded;
};

}  // namespace Orvane::Common
