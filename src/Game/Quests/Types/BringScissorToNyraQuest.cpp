/*
 * Puts Nyra into the dinner conversation and ends the quests when she reports an interaction.
 * Initialize keeps the end callback and loads the dialogue's sounds; OnStart spawns her if needed,
 * enables the ventilation object and subscribes to her.
 */
#include "Game/Quests/Types/BringScissorToNyraQuest.h"

namespace Orvane::Quests::Types {

void BringScissorToNyraQuest::Describe(Engine::Fields& fields) {
    Quest::Describe(fields);
    fields.Required("dialogueStateEnterMessage", _dialogueStateEnterMessage);
}

void BringScissorToNyraQuest::Initialize(std::function<void()> endQuests, Nyra::NyraFactory& nyraFactory,
                                         Engine::SceneObject& fallbackSpawn, InteractiveObject& checkVentilationQuest) {
    // No GoToQuest callback reaches the base here; the way out is _endQuests.
    _endQuests = std::move(endQuests);
    _nyra = {nyraFactory, fallbackSpawn};
    _checkVentilationObject = checkVentilationQuest;
    _dialogueStateEnterMessage.dialogueTree.LoadAllSounds();
}

void BringScissorToNyraQuest::OnStart() {
    Nyra::NyraBehaviour& nyra = _nyra.Ensure();
    // The state gets a pointer to the member, which lives as long as the quest.
    nyra.StateMachine().ChangeState(Nyra::NyraState::DinnerConversation, &_dialogueStateEnterMessage);
    _checkVentilationObject->SetCanInteract(true);
    _talked = nyra.InteractiveObject().Interacted().Subscribe([this] {
        _endQuests();
        _talked.Reset();
    });
}

}  // namespace Orvane::Quests::Types
