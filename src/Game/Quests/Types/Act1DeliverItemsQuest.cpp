/*
 * Has the player bring the collected items to the table. Using the table reveals them there, turns
 * on the teleporter's effect and plays a voiced line, whose callback leads to the next quest.
 */
#include "Game/Quests/Types/Act1DeliverItemsQuest.h"

#include "Game/Hud/HudScreen.h"

namespace Orvane::Quests::Types {

void Act1DeliverItemsQuest::Describe(Engine::Fields& fields) {
    Quest::Describe(fields);
    fields.Required("successText", _successText);
    fields.Required("itemsName", _itemsName);
}

void Act1DeliverItemsQuest::Initialize(GoToQuestCallback goToQuest, InteractiveObject& table, Hud::HudScreen& hudScreen,
                                       const Settings::SettingsModel& settings,
                                       Character::CharacterFactory& characterFactory,
                                       RevealTableItems& revealTableItems, Act1MapSwitcher& mapSwitcher,
                                       IAct1Teleport& teleporter) {
    Quest::Initialize(std::move(goToQuest));
    _table = QuestTarget(table);
    _voice = {hudScreen, &settings, characterFactory};
    _revealTableItems = revealTableItems;
    _mapSwitcher = mapSwitcher;
    _teleporter = &teleporter;
}

void Act1DeliverItemsQuest::OnStart() {
    // Loads the sounds at the start of the quest, ahead of the moment when OnDelivered needs them.
    _successText.LoadAllSounds();
    _mapSwitcher->ChangeMonitorText(Act1MapSwitcher::MonitorTextType::Outdated);
    _table.Arm([this] { OnDelivered(); });
}

void Act1DeliverItemsQuest::OnDelivered() {
    // Disarmed first, so using the table again while the line plays cannot deliver twice.
    _table.Disarm();
    _revealTableItems->Reveal(_itemsName);
    _teleporter->SetActiveVfx(true);
    // The quest change is handed over as the callback of the line instead of being made here, so
    // it is up to PrintWithVoice when the next quest starts.
    PrintWithVoice(_voice, _successText, [this] { GoToQuest(Id(QuestType::Act1GoToTeleport)); });
}

}  // namespace Orvane::Quests::Types
