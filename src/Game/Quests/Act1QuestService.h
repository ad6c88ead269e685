/*
 * Holds the act's quests and plugs them into the base class, which calls StartFirstQuest from
 * Start and OnQuestStarted whenever a quest becomes current. Initialize must have filled the quest
 * table before Start, because the saved id is looked up there.
 */
#pragma once

#include "Game/Platforms/ProgressKeys.h"
#include "Game/Quests/BaseQuestService.h"
#include "Game/Quests/Types/Act1CheckTableQuest.h"
#include "Game/Quests/Types/Act1CollectItemsQuest.h"
#include "Game/Quests/Types/Act1DeliverItemsQuest.h"
#include "Game/Quests/Types/Act1FinalTeleportQuest.h"
#include "Game/Quests/Types/Act1FindBatteriesQuest.h"
#include "Game/Quests/Types/Act1GoToTeleportQuest.h"
#include "Game/Quests/Types/Act1InsertBatteriesQuest.h"
#include "Game/Quests/Types/Act1RestartElectricityQuest.h"

namespace Orvane::Quests {

/// Only the id of the current quest is saved; each quest puts the level into the state that it needs.
class Act1QuestService : public BaseQuestService {
public:
    static constexpr const char* SaveKey = Platforms::ProgressKeys::Act1Quest;
    // Stored under SaveKey where a quest id would be, so it must differ from the id of each quest.
    // If it changed, a finished save would be taken for an unknown quest.
    static constexpr const char* EndedSaveValue = "ACT1_ENDED";

    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override;
    void Initialize(Hud::HudScreen& hudScreen, Settings::SettingsModel& settings,
                    const QuestInteractiveObjectCollection& objects, Platforms::IPlatform& platform,
                    const QuestDoorCollection& questDoors, Character::CharacterFactory& characterFactory,
                    RevealTableItems& revealTableItems, Act1MapSwitcher& mapSwitcher,
                    Common::SceneTransitionLoader& sceneTransitionLoader, FlickeringLights& flickeringLights,
                    IAct1Teleport& teleport);

private:
    // Saving as a quest begins means that a load runs that quest's OnStart again.
    void OnQuestStarted(const std::string& id) override { SaveQuest(SaveKey, id); }
    void StartFirstQuest() override { LoadSaveQuest(); }
    void LoadSaveQuest();
    void EndQuests();

    // The base class's table keeps plain pointers to these members, so they must stay in place for
    // as long as it is used.
    Types::Act1CheckTableQuest _checkTableQuest;
    Types::Act1CollectItemsQuest _collectItemsQuest;
    Types::Act1DeliverItemsQuest _deliverItemsQuest;
    Types::Act1GoToTeleportQuest _goToTeleportQuest;
    Types::Act1RestartElectricityQuest _restartElectricityQuest;
    Types::Act1FindBatteriesQuest _findBatteriesQuest;
    Types::Act1InsertBatteriesQuest _insertBatteriesQuest;
    Types::Act1FinalTeleportQuest _finalTeleportQuest;
};

}  // namespace Orvane::Quests
