/*
 * Has the player gather a set of items, with the counting left to CountingQuest. OnStart arms the
 * items and names the quest that follows, and OnCounted makes a taken item vanish.
 */
#include "Game/Quests/Types/Act1CollectItemsQuest.h"

#include "Game/Common/TweenExtensions.h"

namespace Orvane::Quests::Types {

using namespace Engine;

void Act1CollectItemsQuest::Initialize(GoToQuestCallback goToQuest, const InteractiveObjects& items,
                                       Hud::HudScreen& hudScreen, const Settings::SettingsModel& settings,
                                       Act1MapSwitcher& mapSwitcher) {
    CountingQuest::Initialize(std::move(goToQuest), items, hudScreen, settings);
    _mapSwitcher = mapSwitcher;
}

void Act1CollectItemsQuest::OnStart() {
    _mapSwitcher->ChangeMonitorText(Act1MapSwitcher::MonitorTextType::Outdated);
    ArmAll(Id(QuestType::Act1DeliverItems));
    ShowCounter();
}

void Act1CollectItemsQuest::OnCounted(SceneObject& item) {
    // Shrinks the item's children to nothing over 0.35 seconds. The item itself keeps its scale
    // and stays active, so an item without children would not change at all.
    for (const auto& child : item.Children()) {
        Common::BindToLocalScale(Tween(One, Zero, 0.35f).WithEase(Ease::OutExpo), *child);
    }
}

}  // namespace Orvane::Quests::Types
