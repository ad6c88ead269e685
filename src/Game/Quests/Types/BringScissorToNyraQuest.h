#pragma once

#include "Game/Nyra/Messages/DialogueStateEnterMessage.h"
#include "Game/Quests/Types/Companion.h"

namespace Orvane::Quests::Types {

/// The last talk, at the dinner table. However it closes, it ends the story.
class BringScissorToNyraQuest : public Quest {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(std::function<void()> endQuests, Nyra::NyraFactory& nyraFactory, Engine::SceneObject& fallbackSpawn,
                    InteractiveObject& checkVentilationQuest);

    QuestType Type() const override { return QuestType::BringScissorToNyra; }
    void OnStart() override;

private:
    Nyra::Messages::DialogueStateEnterMessage _dialogueStateEnterMessage;

    Companion _nyra;
    Engine::Ref<InteractiveObject> _checkVentilationObject;
    std::function<void()> _endQuests;
    Engine::Subscription _talked;
};

}  // namespace Orvane::Quests::Types
