/*
 * Waits for the player to use one object, then moves on to collecting items. OnStart sets the
 * monitor text and arms the object.
 */
#include "Game/Quests/Types/Act1CheckTableQuest.h"

namespace Orvane::Quests::Types {

void Act1CheckTableQuest::Initialize(GoToQuestCallback goToQuest, InteractiveObject& interactiveObject,
                                     Act1MapSwitcher& mapSwitcher) {
    Quest::Initialize(std::move(goToQuest));
    _interactiveObject = QuestTarget(interactiveObject);
    _mapSwitcher = mapSwitcher;
}

void Act1CheckTableQuest::OnStart() {
    _mapSwitcher->ChangeMonitorText(Act1MapSwitcher::MonitorTextType::Outdated);
    // Disarming ends this quest's hold on the object, so using it again later does not ask for the
    // same quest change twice.
    _interactiveObject.Arm([this] {
        GoToQuest(Id(QuestType::Act1CollectItems));
        _interactiveObject.Disarm();
    });
}

}  // namespace Orvane::Quests::Types
