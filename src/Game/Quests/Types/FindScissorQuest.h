#pragma once

#include "Game/Quests/Types/Companion.h"
#include "Game/Quests/Types/QuestTarget.h"

namespace Orvane::Quests::Types {

/// Nyra sits down to dinner while the player looks for the scissors.
class FindScissorQuest : public Quest {
public:
    void Initialize(GoToQuestCallback goToQuest, InteractiveObject& interactiveObject, Nyra::NyraFactory& nyraFactory,
                    Engine::SceneObject& fallbackSpawn, InteractiveObject& checkVentilationObject);

    QuestType Type() const override { return QuestType::FindScissor; }
    void OnStart() override;

private:
    QuestTarget _object;
    Companion _nyra;
    Engine::Ref<InteractiveObject> _checkVentilationObject;
};

}  // namespace Orvane::Quests::Types
