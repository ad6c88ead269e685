/*
 * Waits for the player to enter the teleporter, then fades to the scary map and goes on to the
 * quest about restarting the electricity.
 */
#include "Game/Quests/Types/Act1GoToTeleportQuest.h"

namespace Orvane::Quests::Types {

void Act1GoToTeleportQuest::Initialize(GoToQuestCallback goToQuest, IAct1Teleport& teleporter,
                                       Act1MapSwitcher& mapSwitcher) {
    Quest::Initialize(std::move(goToQuest));
    _teleporter = &teleporter;
    _mapSwitcher = mapSwitcher;
}

void Act1GoToTeleportQuest::OnStart() {
    _mapSwitcher->ChangeMonitorText(Act1MapSwitcher::MonitorTextType::Outdated);
    _entered = _teleporter->Triggered.Subscribe([this] {
        // Dropped before the fade begins, so entering again during it cannot start a second one.
        _entered.Reset();
        _mapSwitcher->SwitchMapWithFade(MapType::Scary, [this] { GoToQuest(Id(QuestType::Act1RestartElectricity)); });
    });
}

}  // namespace Orvane::Quests::Types
