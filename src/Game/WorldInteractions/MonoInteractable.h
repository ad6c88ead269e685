#pragma once

#include "Engine/Scene/Component.h"
#include "Game/WorldInteractions/IInteractable.h"

namespace Orvane::WorldInteractions {

/// The base of every concrete interaction. Its Interact does nothing while it is running or may not be started;
/// otherwise it calls InteractionService::StartInteraction and begins. When it is over it undoes what it changed,
/// raises Interacted and only then calls EndInteraction.
class MonoInteractable : public Engine::Component, public IInteractable {
public:
    bool CanInteract() const override { return _canInteract; }
    void SetCanInteract(bool canInteract) override { _canInteract = canInteract; }
    Engine::Event<>& Interacted() override { return _interacted; }

private:
    bool _canInteract = true;
    Engine::Event<> _interacted;
};

}  // namespace Orvane::WorldInteractions
