#pragma once

#include "Engine/Core/Event.h"

#include <memory>

namespace Orvane::WorldInteractions {

/// Knows whether the player is busy with something, so that only one interaction runs at a time.
///
/// Two things make it busy: the running interaction, from StartInteraction to EndInteraction, and holds.
/// InteractionStarted fires when either of them makes an idle service busy. InteractionEnded fires only when
/// EndInteraction leaves it idle, so not when the last hold goes, nor when EndInteraction leaves a hold in place.
class InteractionService {
public:
    /// Keeps the service busy for as long as it is kept, by whatever occupies the player without being an
    /// interaction, such as a quest's own text. All the holds taken at one time are one: the last to go ends it.
    class Hold {
    public:
        Hold() = default;
        void Release() { _token.reset(); }

    private:
        friend class InteractionService;
        struct Token {};

        explicit Hold(std::shared_ptr<const Token> token) : _token(std::move(token)) {}

        std::shared_ptr<const Token> _token;
    };

    bool IsInteracting() const { return _isInteracting || !_hold.expired(); }

    /// A flag, not a count: the first end undoes any number of starts.
    void StartInteraction();
    void EndInteraction();

    /// A hold often begins inside the Interacted event of an interaction, whose end would otherwise clear the flag.
    [[nodiscard]] Hold HoldInteractions();

    Engine::Event<> InteractionStarted;
    Engine::Event<> InteractionEnded;

private:
    bool _isInteracting = false;
    std::weak_ptr<const Hold::Token> _hold;
};

}  // namespace Orvane::WorldInteractions
