#include "Game/WorldInteractions/InteractionService.h"

namespace Orvane::WorldInteractions {

void InteractionService::StartInteraction() {
    if (!std::exchange(_isInteracting, true)) {
        InteractionStarted.Raise();
    }
}

void InteractionService::EndInteraction() {
    if (std::exchange(_isInteracting, false)) {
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
