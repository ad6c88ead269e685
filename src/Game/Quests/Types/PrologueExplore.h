/*
 * Declares a quest that needs neither Nyra nor the HUD, just one target object and the id of its
 * successor.
 */
#pragma once

#include "Game/Quests/Types/Quest.h"
#include "Game/Quests/Types/QuestTarget.h"

namespace Orvane::Quests::Types {

/// Asks for one object to be used.
class PrologueExplore : public Quest {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(GoToQuestCallback goToQuest, InteractiveObject& interactiveObject);

    QuestType Type() const override { return QuestType::PrologueExplore; }
    void OnStart() override;

private:
    // Kept when the data has no nextQuestName; a given value replaces EndPrologue.
    std::string _nextQuestName = Id(QuestType::EndPrologue);

    QuestTarget _interactiveObject;
};

}  // namespace Orvane::Quests::Types
