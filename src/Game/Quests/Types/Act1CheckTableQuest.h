/*
 * Declares the quest in which the player has to use one object, held as a QuestTarget that is
 * armed at the start and disarmed after use.
 */
#pragma once

#include "Game/Quests/Act1/Act1MapSwitcher.h"
#include "Game/Quests/Types/Quest.h"
#include "Game/Quests/Types/QuestTarget.h"

namespace Orvane::Quests::Types {

class Act1CheckTableQuest : public Quest {
public:
    void Initialize(GoToQuestCallback goToQuest, InteractiveObject& interactiveObject, Act1MapSwitcher& mapSwitcher);

    QuestType Type() const override { return QuestType::Act1CheckTable; }
    void OnStart() override;

private:
    QuestTarget _interactiveObject;
    // Used here for the monitor text alone; this quest does not change the map.
    Engine::Ref<Act1MapSwitcher> _mapSwitcher;
};

}  // namespace Orvane::Quests::Types
