#include "Game/WorldInteractions/InteractionService.h"

namespace Orvane::WorldInteractions {

void InteractionService::StartInteraction() {
    const bool wasIdle = !IsInteracting();
    _isInteracting = true;
    if (wasIdle) {
        InteractionStarted.Raise();
    }
}

void InteractionService::EndInteraction() {
    if (std::exchange(_isInteracting, false) && !IsInteracting()) {
        InteractionEnded.Raise();
    }
}

InteractionService::Hold InteractionService::HoldInteractions() {
    const bool wasIdle = !IsInteracting();
    Hold hold = _hold.expired() ? std::make_shared<const std::monostate>() : _hold.lock();
    _hold = hold;
    if (wasIdle) {
        InteractionStarted.Raise();
    }
    return hold;
}

}  // namespace Orvane::WorldInteractions
