/*
 * Declares a quest that waits for an interaction with Nyra herself, not with a QuestTarget, so it
 * keeps its own subscription.
 */
#pragma once

#include "Game/Nyra/Messages/DialogueStateEnterMessage.h"
#include "Game/Quests/Types/Companion.h"

namespace Orvane::Quests::Types {

/// The first talk with Nyra.
class TalkToNyraQuest : public Quest {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(GoToQuestCallback goToQuest, Nyra::NyraFactory& nyraFactory, Engine::SceneObject& fallbackSpawn);

    QuestType Type() const override { return QuestType::TalkToNyra; }
    void OnStart() override;

private:
    void OnTalked();

    // Its dialogueTree loads its sounds in Initialize, before OnStart hands the message over.
    Nyra::Messages::DialogueStateEnterMessage _dialogueStateEnterMessage;
    std::string _nextQuestName;

    Companion _nyra;
    Engine::Subscription _talked;
};

}  // namespace Orvane::Quests::Types
