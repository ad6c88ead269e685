#include "Game/Components.h"
#include "Game/WorldInteractions/InteractiveObject.h"
#include "Game/WorldInteractions/NoneInteraction.h"
#include "Game/WorldInteractions/WorldInteractionsInstaller.h"

namespace Orvane {

void RegisterWorldInteractionComponents(Engine::ComponentRegistry& registry) {
    using namespace WorldInteractions;
    registry.Add<InteractiveObject, NoneInteraction, WorldInteractionsInstaller>();
}

}  // namespace Orvane
