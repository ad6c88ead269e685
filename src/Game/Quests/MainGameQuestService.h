/*
 * Declares the service that runs the story of the house, with its quests held by value.
 * StartFirstQuest decides from the save whether to begin, resume or start nothing, and
 * OnQuestStarted writes the started quest's id back. The save therefore names the quest started
 * last, until EndQuests puts the end mark in its place.
 */
#pragma once

#include "Game/Platforms/ProgressKeys.h"
#include "Game/Quests/BaseQuestService.h"
#include "Game/Quests/Types/BringScissorToNyraQuest.h"
#include "Game/Quests/Types/CookingQuest.h"
#include "Game/Quests/Types/DancingWithNyra.h"
#include "Game/Quests/Types/ExploreHouseQuest.h"
#include "Game/Quests/Types/FindNyraQuest.h"
#include "Game/Quests/Types/FindScissorQuest.h"
#include "Game/Quests/Types/GoToKitchenQuest.h"
#include "Game/Quests/Types/PrologueQuest.h"
#include "Game/Quests/Types/QuestFixedRadio.h"
#include "Game/Quests/Types/QuestNyraCastomization.h"
#include "Game/Quests/Types/TalkToNyraQuest.h"

namespace Orvane::Quests {

/// The story of the house.
class MainGameQuestService : public BaseQuestService {
public:
    static constexpr const char* SaveKey = Platforms::ProgressKeys::HouseQuest;
    // Stored under the same key as the quest ids, so no quest may have this text as its id: it
    // would be taken for a finished story.
    static constexpr const char* EndedSaveValue = "ENDED";

    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override;
    void Initialize(Hud::HudScreen& hudScreen, Settings::SettingsModel& settings,
                    Character::CharacterFactory& characterFactory, Nyra::NyraFactory& nyraFactory,
                    const QuestNyraSpawnPointsCollection& spawnPoints, const QuestNyraCutSceneCollection& cutScenes,
                    const QuestInteractiveObjectCollection& objects, Platforms::IPlatform& platform,
                    const QuestDoorCollection& questDoors, const PlayerStartPointsCollection& playerStartPoints,
                    Character::Input::IInputService& inputService, Common::AdAvailabilityService& adAvailabilityService,
                    Common::NyraCustomizationService& nyraCustomizationService);

private:
    // Saves when a quest starts, not when it is done, so a player who leaves midway comes back to
    // that same quest. Resuming writes the same id again, which changes nothing.
    void OnQuestStarted(const std::string& id) override { SaveQuest(SaveKey, id); }
    void StartFirstQuest() override { LoadSaveQuest(); }
    void LoadSaveQuest();
    // False for a new game, true when resuming from a saved quest.
    void ChangeStartGameStateInAnyQuests(bool isContinueGame);
    void SetPlayerPositionByQuest(const std::string& questId) const;
    void EndQuests();

    Types::PrologueQuest _prologueQuest;
    Types::FindNyraQuest _findNyraQuest;
    Types::TalkToNyraQuest _talkToNyraQuest;
    Types::ExploreHouseQuest _exploreBathroomQuest;
    Types::ExploreHouseQuest _exploreBedroomQuest;
    Types::ExploreHouseQuest _exploreHallQuest;
    Types::ExploreHouseQuest _exploreDiningRoomQuest;
    Types::QuestNyraCastomization _questNyraCastomization;
    Types::GoToKitchenQuest _goToKitchenQuest;
    Types::CookingQuest _cookingQuest;
    Types::FindScissorQuest _findScissorQuest;
    Types::BringScissorToNyraQuest _bringScissorToNyraQuest;
    Types::DancingWithNyra _dancingWithNyra;
    Types::QuestFixedRadio _questFixedRadio;

    Engine::Ref<Character::CharacterFactory> _characterFactory;
    // Not owned. Null until Initialize has run, and SetPlayerPositionByQuest uses it unchecked
    // once it has found the quest, so the order matters.
    const PlayerStartPointsCollection* _playerStartPoints = nullptr;
};

}  // namespace Orvane::Quests
