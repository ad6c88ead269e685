/*
 * Puts Nyra into her dialogue state with a click hint and starts the next quest when the player
 * interacts with her.
 */
#include "Game/Quests/Types/TalkToNyraQuest.h"

#include "Game/Nyra/ClickHint.h"

namespace Orvane::Quests::Types {

void TalkToNyraQuest::Describe(Engine::Fields& fields) {
    Quest::Describe(fields);
    fields.Required("dialogueStateEnterMessage", _dialogueStateEnterMessage);
    fields.Required("nextQuestName", _nextQuestName);
}

void TalkToNyraQuest::Initialize(GoToQuestCallback goToQuest, Nyra::NyraFactory& nyraFactory,
                                 Engine::SceneObject& fallbackSpawn) {
    Quest::Initialize(std::move(goToQuest));
    _nyra = {nyraFactory, fallbackSpawn};
    _dialogueStateEnterMessage.dialogueTree.LoadAllSounds();
}

void TalkToNyraQuest::OnStart() {
    Nyra::NyraBehaviour& nyra = _nyra.Ensure();
    // The state gets the address of a member, so the message lasts as long as the quest.
    nyra.StateMachine().ChangeState(Nyra::NyraState::Dialogue, &_dialogueStateEnterMessage);
    _talked = nyra.InteractiveObject().Interacted().Subscribe(this, &TalkToNyraQuest::OnTalked);
    nyra.ClickHint().Show();
}

void TalkToNyraQuest::OnTalked() {
    GoToQuest(_nextQuestName);
    // Reset so that later interactions with Nyra don't start the same next quest again.
    _talked.Reset();
    _nyra.Current()->ClickHint().Hide();
}

}  // namespace Orvane::Quests::Types
