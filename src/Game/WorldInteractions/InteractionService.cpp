/*
 * Raises the start and end events on changes between idle and busy, comparing the state before and
 * after each call.
 */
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
    // The flag is cleared first, so IsInteracting then reports holds alone. A repeated end raises
    // nothing.
    if (std::exchange(_isInteracting, false) && !IsInteracting()) {
        InteractionEnded.Raise();
    }
}

InteractionService::Hold InteractionService::HoldInteractions() {
    // Read before the token exists, since a live token already counts as busy.
    const bool wasIdle = !IsInteracting();
    std::shared_ptr<const Hold::Token> token = _hold.lock();
    if (!token) {
        token = std::make_shared<const Hold::Token>();
        _hold = token;
    }
    if (wasIdle) {
        InteractionStarted.Raise();
    }
    return Hold(std::move(token));
}

}  // namespace Orvane::WorldInteractions
