/*
 * Declares the quest that ends the act. It leaves by loading a scene and not by GoToQuest, so what
 * the act must finish beforehand is passed in as an end action.
 */
#pragma once

#include "Game/Common/SceneTransitionLoader.h"
#include "Game/Quests/Act1/Act1MapSwitcher.h"
#include "Game/Quests/Act1/IAct1Teleport.h"
#include "Game/Quests/Types/Quest.h"

namespace Orvane::Quests::Types {

/// Stepping in ends the act and leads to the house.
class Act1FinalTeleportQuest : public Quest {
public:
    void Initialize(GoToQuestCallback goToQuest, IAct1Teleport& teleporter, Act1MapSwitcher& mapSwitcher,
                    Common::SceneTransitionLoader& sceneTransitionLoader, std::function<void()> endAction);

    QuestType Type() const override { return QuestType::Act1FinalTeleport; }
    void OnStart() override;
    // Also drops the subscription when the quest completes without the teleporter having been
    // entered, so a later trigger does not end the act.
    void OnComplete() override { _entered.Reset(); }

private:
    IAct1Teleport* _teleporter = nullptr;
    Engine::Ref<Act1MapSwitcher> _mapSwitcher;
    Engine::Ref<Common::SceneTransitionLoader> _sceneTransitionLoader;
    std::function<void()> _endAction;
    Engine::Subscription _entered;
};

}  // namespace Orvane::Quests::Types
