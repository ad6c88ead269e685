#pragma once

#include "Game/Platforms/IPlatform.h"
#include "Game/WorldInteractions/InteractionService.h"
#include "Game/WorldInteractions/MonoInteractable.h"

namespace Orvane::WorldInteractions {

/// Stands in front of another interaction, which it starts only when the player has watched a rewarded ad.
class RewardedProxyInteraction : public MonoInteractable {
public:
    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override;
    void OnDestroy() override { StopWaiting(); }

    bool IsInteracting() const override { return _targetInteractable && _targetInteractable->IsInteracting(); }
    void Interact() override;

private:
    void OnAdResult(bool isEarned);
    void StopWaiting();
    Engine::Routine Cooldown();

    Engine::Ref<MonoInteractable> _targetInteractable;
    float _interactionCooldown = 16.0f;  ///< Seconds from a reward until it asks for an ad again.

    Platforms::IPlatform* _platform = nullptr;
    InteractionService* _interactionService = nullptr;
    bool _isWaitingForReward = false;
    Engine::RoutineHandle _cooldown;
    Engine::Subscription _adClosed;
};

}  // namespace Orvane::WorldInteractions
