/*
 * Makes Nyra follow the player and arms one object, whose use starts the quest named in
 * _nextQuestName and then disarms the object.
 */
#include "Game/Quests/Types/GoToKitchenQuest.h"

namespace Orvane::Quests::Types {

void GoToKitchenQuest::Describe(Engine::Fields& fields) {
    Quest::Describe(fields);
    fields.Optional("nextQuestName", _nextQuestName);
}

void GoToKitchenQuest::Initialize(GoToQuestCallback goToQuest, InteractiveObject& interactiveObject,
                                  Nyra::NyraFactory& nyraFactory, Engine::SceneObject& fallbackSpawn) {
    Quest::Initialize(std::move(goToQuest));
    _object = QuestTarget(interactiveObject);
    _nyra = {nyraFactory, fallbackSpawn};
}

void GoToKitchenQuest::OnStart() {
    _nyra.Ensure().StateMachine().ChangeState(Nyra::NyraState::FollowPlayer);
    _object.Arm([this] {
        // The name is read at the moment of use, and the next quest has started before the Disarm
        // below runs.
        GoToQuest(_nextQuestName);
        _object.Disarm();
    });
}

}  // namespace Orvane::Quests::Types
