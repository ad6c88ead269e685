/*
 * Adds the quest components to the engine's registry: the services and their installer, the scene
 * markers, the pieces of the first act and the glitch effect. A new component of this kind has to
 * be added here too.
 */
#include "Game/Common/GlitchEffect.h"
#include "Game/Components.h"
#include "Game/Quests/Act1/Act1Installers.h"
#include "Game/Quests/Act1/CorridorEffect.h"
#include "Game/Quests/Act1/MirrorText.h"
#include "Game/Quests/Act1QuestService.h"
#include "Game/Quests/MainGameQuestService.h"
#include "Game/Quests/PrologueQuestsService.h"
#include "Game/Quests/QuestsInstaller.h"

namespace Orvane {

void RegisterQuestComponents(Engine::ComponentRegistry& registry) {
    using namespace Quests;
    registry.Add<Act1QuestService, MainGameQuestService, PrologueQuestsService, QuestsInstaller>();
    // Just the concrete markers are listed. Their bases, QuestMarker, QuestComponentMarker and
    // QuestPointMarker, are not registered themselves.
    registry.Add<PrologueEndInteractionMark, QuestDoor, QuestInteractiveObject, QuestNyraCutScene, QuestNyraSpawnPoint,
                 QuestPlayerStartPoint>();
    registry
        .Add<Act1MapSwitcher, Act1MapSwitcherInstaller, Act1Teleport, Act1TeleportInstaller, CorridorEffect,
             FlickeringLights, FlickeringLightsInstaller, MirrorText, RevealTableItems, RevealTableItemsInstaller>();
    registry.Add<Common::GlitchEffect>();
}

}  // namespace Orvane
