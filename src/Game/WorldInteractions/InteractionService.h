#pragma once

#include "Engine/Core/Event.h"

#include <variant>

namespace Orvane::WorldInteractions {

/// Knows whether the player is busy with something, so that only one interaction runs at a time.
class InteractionService {
public:
    /// Keeps IsInteracting true for as long as it is held.
    using Hold = std::shared_ptr<const std::monostate>;

    bool IsInteracting() const { return _isInteracting || !_hold.expired(); }

    /// A flag, not a count: the first end undoes any number of starts. The events follow IsInteracting, save that a
    /// hold's release raises nothing.
    void StartInteraction();
    void EndInteraction();

    /// For what occupies the player without being an interaction, such as a quest's own text. That often begins inside
    /// the Interacted event of an interaction, whose end would clear the flag.
    [[nodiscard]] Hold HoldInteractions();

    Engine::Event<> InteractionStarted;
    Engine::Event<> InteractionEnded;

private:
    bool _isInteracting = false;
    Hold::weak_type _hold;
};

}  // namespace Orvane::WorldInteractions
