/*
 * Has the player find batteries while the map changes around them. CountingQuest does the
 * counting, and OnCounted hides the taken battery and switches the map when its name matches one
 * of the two set in data.
 */
#include "Game/Quests/Types/Act1FindBatteriesQuest.h"

namespace Orvane::Quests::Types {

void Act1FindBatteriesQuest::Describe(Engine::Fields& fields) {
    Quest::Describe(fields);
    fields.Required("bathroomBatteryId", _bathroomBatteryId);
    fields.Required("kitchenBatteryId", _kitchenBatteryId);
}

void Act1FindBatteriesQuest::Initialize(GoToQuestCallback goToQuest, const InteractiveObjects& batteries,
                                        Hud::HudScreen& hudScreen, const Settings::SettingsModel& settings,
                                        Act1MapSwitcher& mapSwitcher) {
    CountingQuest::Initialize(std::move(goToQuest), batteries, hudScreen, settings);
    _mapSwitcher = mapSwitcher;
}

void Act1FindBatteriesQuest::OnStart() {
    // Sets the starting map, so the quest begins the same way whichever map was up before.
    _mapSwitcher->EnsureMap(MapType::Scary);
    _mapSwitcher->ChangeMonitorText(Act1MapSwitcher::MonitorTextType::ErrorNoPower);
    ArmAll(Id(QuestType::Act1InsertBatteries));
    ShowCounter();
}

void Act1FindBatteriesQuest::OnCounted(Engine::SceneObject& battery) {
    battery.SetActive(false);
    // Batteries are told apart by object name. Taking the bathroom's brings the corridor, the
    // kitchen's brings back the scary map, and one with another name just counts. The names must
    // match the scene exactly, or the map stays as it is.
    if (battery.Name() == _bathroomBatteryId) {
        _mapSwitcher->SwitchMapImmediate(MapType::Corridor);
    }
    if (battery.Name() == _kitchenBatteryId) {
        _mapSwitcher->SwitchMapImmediate(MapType::Scary);
    }
}

}  // namespace Orvane::Quests::Types
