/*
 * Declares a quest that pairs Nyra as a companion with one object to use, and can take the quest
 * after it from scene data.
 */
#pragma once

#include "Game/Quests/Types/Companion.h"
#include "Game/Quests/Types/QuestTarget.h"

namespace Orvane::Quests::Types {

class GoToKitchenQuest : public Quest {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(GoToQuestCallback goToQuest, InteractiveObject& interactiveObject, Nyra::NyraFactory& nyraFactory,
                    Engine::SceneObject& fallbackSpawn);

    QuestType Type() const override { return QuestType::GoToKitchen; }
    void OnStart() override;

private:
    // Names Cooking unless the field nextQuestName says otherwise.
    std::string _nextQuestName = Id(QuestType::Cooking);

    QuestTarget _object;
    Companion _nyra;
};

}  // namespace Orvane::Quests::Types
