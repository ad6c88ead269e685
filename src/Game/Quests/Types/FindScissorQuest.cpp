/*
 * Starts a step in which Nyra changes to her dinner state while two objects become usable, and
 * using the first of them starts BringScissorToNyra.
 */
#include "Game/Quests/Types/FindScissorQuest.h"

namespace Orvane::Quests::Types {

void FindScissorQuest::Initialize(GoToQuestCallback goToQuest, InteractiveObject& interactiveObject,
                                  Nyra::NyraFactory& nyraFactory, Engine::SceneObject& fallbackSpawn,
                                  InteractiveObject& checkVentilationObject) {
    Quest::Initialize(std::move(goToQuest));
    _object = QuestTarget(interactiveObject);
    _nyra = {nyraFactory, fallbackSpawn};
    _checkVentilationObject = checkVentilationObject;
}

void FindScissorQuest::OnStart() {
    _nyra.Ensure().StateMachine().ChangeState(Nyra::NyraState::DinnerConversation);
    // Only switched on here: using it doesn't advance this quest, and the callback below leaves it
    // on.
    _checkVentilationObject->SetCanInteract(true);
    _object.Arm([this] {
        GoToQuest(Id(QuestType::BringScissorToNyra));
        _object.Disarm();
    });
}

}  // namespace Orvane::Quests::Types
