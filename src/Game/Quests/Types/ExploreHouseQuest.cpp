/*
 * Starts a count over a group of objects and has Nyra follow the player. The counting and the
 * change of quest come from CountingQuest; OnStart arms the objects and makes sure Nyra exists.
 */
#include "Game/Quests/Types/ExploreHouseQuest.h"

namespace Orvane::Quests::Types {

void ExploreHouseQuest::Describe(Engine::Fields& fields) {
    Quest::Describe(fields);
    fields.Optional("nextQuestName", _nextQuestName);
}

void ExploreHouseQuest::Initialize(GoToQuestCallback goToQuest, const InteractiveObjects& interactiveObjects,
                                   Nyra::NyraFactory& nyraFactory, Engine::SceneObject& fallbackSpawn,
                                   Hud::HudScreen& hudScreen, const Settings::SettingsModel& settings) {
    // Fills the base's targets, which ArmAll needs in OnStart.
    CountingQuest::Initialize(std::move(goToQuest), interactiveObjects, hudScreen, settings);
    _nyra = {nyraFactory, fallbackSpawn};
}

void ExploreHouseQuest::OnStart() {
    ArmAll(_nextQuestName);
    _nyra.Ensure().StateMachine().ChangeState(Nyra::NyraState::FollowPlayer);
}

}  // namespace Orvane::Quests::Types
