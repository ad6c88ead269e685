/*
 * Makes one use of the table reveal a named group of items and move the story to
 * Act1FinalTeleport. OnStart puts the scary map in place and arms the table; its callback does the
 * rest.
 */
#include "Game/Quests/Types/Act1InsertBatteriesQuest.h"

namespace Orvane::Quests::Types {

void Act1InsertBatteriesQuest::Describe(Engine::Fields& fields) {
    Quest::Describe(fields);
    fields.Required("itemsName", _itemsName);
}

void Act1InsertBatteriesQuest::Initialize(GoToQuestCallback goToQuest, InteractiveObject& table,
                                          Act1MapSwitcher& mapSwitcher, RevealTableItems& revealTableItems) {
    Quest::Initialize(std::move(goToQuest));
    _table = QuestTarget(table);
    _mapSwitcher = mapSwitcher;
    _revealTableItems = revealTableItems;
}

void Act1InsertBatteriesQuest::OnStart() {
    _mapSwitcher->EnsureMap(MapType::Scary);
    _table.Arm([this] {
        // Disarmed first, so one use gives one reveal and one quest change.
        _table.Disarm();
        _revealTableItems->Reveal(_itemsName);
        GoToQuest(Id(QuestType::Act1FinalTeleport));
    });
}

}  // namespace Orvane::Quests::Types
