#pragma once

#include "Engine/Core/Event.h"

namespace Orvane::WorldInteractions {

/// Something in the world that the player can use.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual bool IsInteracting() const = 0;
    virtual bool CanInteract() const = 0;
    virtual void SetCanInteract(bool canInteract) = 0;
    /// The pointer, or on phones the middle of the screen, came over it or left it.
    virtual void OnPointerOver(bool /*isOver*/) {}
    virtual void Interact() = 0;
    /// Raised when the interaction has finished.
    virtual Engine::Event<>& Interacted() = 0;
};

}  // namespace Orvane::WorldInteractions
