/*
 * Asks the platform for a rewarded ad and starts the target only when the reward is earned. The
 * shared service is kept busy while the ad is awaited, and StopWaiting frees it whether a result
 * arrives, the ad closes or the component is destroyed.
 */
#include "Game/WorldInteractions/RewardedProxyInteraction.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Services/AdNetwork.h"

namespace Orvane::WorldInteractions {

using namespace Engine;

void RewardedProxyInteraction::Describe(Fields& fields) {
    fields.Optional("targetInteractable", _targetInteractable);
    fields.Optional("interactionCooldown", _interactionCooldown, 0.0f);
}

void RewardedProxyInteraction::Inject(Container& container) {
    _platform = &container.Resolve<Platforms::IPlatform>();
    _interactionService = &container.Resolve<InteractionService>();
}

void RewardedProxyInteraction::Interact() {
    if (!CanInteract() || IsInteracting() || _isWaitingForReward || _cooldown.IsRunning()) {
        return;
    }
    _interactionService->StartInteraction();
    _isWaitingForReward = true;
    // The platform says nothing of an ad that is skipped.
    _adClosed = Service<AdNetwork>().Closed.Subscribe(this, &RewardedProxyInteraction::StopWaiting);
    // Builds one callback for each outcome. Each checks its Ref when it runs, since the component
    // may be gone by the time the ad ends.
    const auto result = [self = Ref(this)](bool isEarned) {
        return [self, isEarned] {
            if (self) {
                self->OnAdResult(isEarned);
            }
        };
    };
    _platform->ShowRewarded(result(true), result(false));
}

void RewardedProxyInteraction::OnAdResult(bool isEarned) {
    Time().SetTimeScale(1.0f);
    // Comes before the target's Interact: the service has a single flag, so ending afterwards
    // would clear the one the target has just set.
    StopWaiting();
    if (isEarned && _targetInteractable) {
        _targetInteractable->Interact();
    }
    Interacted().Raise();
    // An unearned result starts no cooldown, so the player may try again at once.
    if (isEarned) {
        _cooldown = StartRoutine(Cooldown());
    }
}

void RewardedProxyInteraction::StopWaiting() {
    _adClosed.Reset();
    // The exchange lets the closing event and the result both come here while EndInteraction is
    // called only once.
    if (std::exchange(_isWaitingForReward, false)) {
        _interactionService->EndInteraction();
    }
}

Routine RewardedProxyInteraction::Cooldown() { co_await Seconds(_interactionCooldown); }

}  // namespace Orvane::WorldInteractions
