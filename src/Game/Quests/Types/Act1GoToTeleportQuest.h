#pragma once

#include "Game/Quests/Act1/Act1MapSwitcher.h"
#include "Game/Quests/Act1/IAct1Teleport.h"
#include "Game/Quests/Types/Quest.h"

namespace Orvane::Quests::Types {

/// Stepping in too early, which turns the house into its scary variant.
class Act1GoToTeleportQuest : public Quest {
public:
    void Initialize(GoToQuestCallback goToQuest, IAct1Teleport& teleporter, Act1MapSwitcher& mapSwitcher);

    QuestType Type() const override { return QuestType::Act1GoToTeleport; }
    void OnStart() override;
    void OnComplete() override { _entered.Reset(); }

private:
    IAct1Teleport* _teleporter = nullptr;
    Engine::Ref<Act1MapSwitcher> _mapSwitcher;
    Engine::Subscription _entered;
};

}  // namespace Orvane::Quests::Types
