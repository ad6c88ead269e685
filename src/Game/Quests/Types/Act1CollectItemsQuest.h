/*
 * Declares the item gathering quest, which adds to CountingQuest a monitor text at the start and
 * an effect for the item just counted.
 */
#pragma once

#include "Game/Quests/Act1/Act1MapSwitcher.h"
#include "Game/Quests/Types/CountingQuest.h"

namespace Orvane::Quests::Types {

class Act1CollectItemsQuest : public CountingQuest {
public:
    void Initialize(GoToQuestCallback goToQuest, const InteractiveObjects& items, Hud::HudScreen& hudScreen,
                    const Settings::SettingsModel& settings, Act1MapSwitcher& mapSwitcher);

    QuestType Type() const override { return QuestType::Act1CollectItems; }
    void OnStart() override;

private:
    // Called by the base for a counted item. It handles the looks alone; the count and the next
    // quest are not its concern.
    void OnCounted(Engine::SceneObject& item) override;

    Engine::Ref<Act1MapSwitcher> _mapSwitcher;
};

}  // namespace Orvane::Quests::Types
