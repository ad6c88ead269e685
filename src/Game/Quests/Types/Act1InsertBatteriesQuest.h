/*
 * Declares the quest that waits for the table to be used, then reveals items and hands over to the
 * next quest. Describe supplies the group name and Initialize the scene objects; OnStart needs
 * both.
 */
#pragma once

#include "Game/Quests/Act1/Act1MapSwitcher.h"
#include "Game/Quests/Act1/RevealTableItems.h"
#include "Game/Quests/Types/Quest.h"
#include "Game/Quests/Types/QuestTarget.h"

namespace Orvane::Quests::Types {

class Act1InsertBatteriesQuest : public Quest {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(GoToQuestCallback goToQuest, InteractiveObject& table, Act1MapSwitcher& mapSwitcher,
                    RevealTableItems& revealTableItems);

    QuestType Type() const override { return QuestType::Act1InsertBatteries; }
    void OnStart() override;

private:
    std::string _itemsName;  ///< A group of RevealTableItems.

    // Bound to no table until Initialize assigns it.
    QuestTarget _table;
    Engine::Ref<Act1MapSwitcher> _mapSwitcher;
    Engine::Ref<RevealTableItems> _revealTableItems;
};

}  // namespace Orvane::Quests::Types
