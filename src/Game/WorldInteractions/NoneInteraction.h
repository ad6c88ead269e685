#pragma once

#include "Game/WorldInteractions/MonoInteractable.h"

namespace Orvane::WorldInteractions {

/// For objects whose only use is that a quest learns of it. It pays no heed to its own CanInteract.
class NoneInteraction : public MonoInteractable {
public:
    NoneInteraction() { MonoInteractable::SetCanInteract(false); }

    bool IsInteracting() const override { return false; }
    void Interact() override { Interacted().Raise(); }
};

}  // namespace Orvane::WorldInteractions
