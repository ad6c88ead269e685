/*
 * Adds this module's component types to the engine's registry, so that the registry knows them by
 * type.
 */
#include "Game/Common/Cutting/MouseClickCut.h"
#include "Game/Components.h"
#include "Game/WorldInteractions/CookingInteraction.h"
#include "Game/WorldInteractions/GameWorldTextPrinting.h"
#include "Game/WorldInteractions/HudTextPrinting.h"
#include "Game/WorldInteractions/HudTextPrintingWithOptions.h"
#include "Game/WorldInteractions/InteractiveObject.h"
#include "Game/WorldInteractions/NoneInteraction.h"
#include "Game/WorldInteractions/TimeLineInteraction.h"
#include "Game/WorldInteractions/WorldInteractionsInstaller.h"

namespace Orvane {

// The using directive stays inside the function, which keeps the module's names out of the
// enclosing namespace.
void RegisterWorldInteractionComponents(Engine::ComponentRegistry& registry) {
    using namespace WorldInteractions;
    registry.Add<InteractiveObject, NoneInteraction, TimeLineInteraction, WorldInteractionsInstaller>();
    registry.Add<GameWorldTextPrinting, HudTextPrinting, HudTextPrintingWithOptions>();
    // MouseClickCut lives in Common but is registered here, along with the cooking interaction.
    registry.Add<CookingInteraction, Common::MouseClickCut>();
}

}  // namespace Orvane
