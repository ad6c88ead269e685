/*
 * Hands the quests of the act the scene objects and services that they need, registers them by id,
 * and starts the saved one or, in a new game, Act1CheckTable. The quests then move on through the
 * GoToQuest callback, until the callback given to the final teleport quest runs EndQuests. That
 * stores an end marker in place of a quest id, and a later load that finds it starts nothing.
 */
#include "Game/Quests/Act1QuestService.h"

#include "Game/Hud/HudScreen.h"

namespace Orvane::Quests {

using enum Types::QuestType;

void Act1QuestService::Describe(Engine::Fields& fields) {
    BaseQuestService::Describe(fields);
    fields.Required("checkTableQuest", _checkTableQuest);
    fields.Required("collectItemsQuest", _collectItemsQuest);
    fields.Required("deliverItemsQuest", _deliverItemsQuest);
    fields.Required("goToTeleportQuest", _goToTeleportQuest);
    fields.Required("restartElectricityQuest", _restartElectricityQuest);
    fields.Required("findBatteriesQuest", _findBatteriesQuest);
    fields.Required("insertBatteriesQuest", _insertBatteriesQuest);
    fields.Required("finalTeleportQuest", _finalTeleportQuest);
}

void Act1QuestService::Inject(Engine::Container& container) {
    // The base goes first because it resolves the interaction service, which AddQuest dereferences
    // when Initialize runs.
    BaseQuestService::Inject(container);
    container.Call(this, &Act1QuestService::Initialize);
}

void Act1QuestService::Initialize(Hud::HudScreen& hudScreen, Settings::SettingsModel& settings,
                                  const QuestInteractiveObjectCollection& objects, Platforms::IPlatform& platform,
                                  const QuestDoorCollection& questDoors, Character::CharacterFactory& characterFactory,
                                  RevealTableItems& revealTableItems, Act1MapSwitcher& mapSwitcher,
                                  Common::SceneTransitionLoader& sceneTransitionLoader,
                                  FlickeringLights& flickeringLights, IAct1Teleport& teleport) {
    InitializeInternal(objects, questDoors, hudScreen, settings, platform);
    // First hands over a single object, and operator[] the whole group under an id. Both throw
    // ContentError if the scene has no marker with that id, so a gap in the level shows here and
    // not in the middle of a quest.
    _checkTableQuest.Initialize(GoToQuest(), objects.First(Id(Act1CheckTable)), mapSwitcher);
    _collectItemsQuest.Initialize(GoToQuest(), objects[Id(Act1CollectItems)], hudScreen, settings, mapSwitcher);
    _deliverItemsQuest.Initialize(GoToQuest(), objects.First(Id(Act1DeliverItems)), hudScreen, settings,
                                  characterFactory, revealTableItems, mapSwitcher, teleport);
    _goToTeleportQuest.Initialize(GoToQuest(), teleport, mapSwitcher);
    _restartElectricityQuest.Initialize(GoToQuest(), objects.First(Id(Act1RestartElectricity)), hudScreen, settings,
                                        characterFactory, flickeringLights, mapSwitcher, teleport);
    _findBatteriesQuest.Initialize(GoToQuest(), objects[Id(Act1FindBatteries)], hudScreen, settings, mapSwitcher);
    _insertBatteriesQuest.Initialize(GoToQuest(), objects.First(Id(Act1InsertBatteries)), mapSwitcher,
                                     revealTableItems);
    _finalTeleportQuest.Initialize(GoToQuest(), teleport, mapSwitcher, sceneTransitionLoader, [this] { EndQuests(); });

    // Only registered ids can be started; StartQuest merely warns about others. The order of these
    // calls does not set the order of play, since quests are looked up by id.
    AddQuest(Act1CheckTable, _checkTableQuest);
    AddQuest(Act1CollectItems, _collectItemsQuest);
    AddQuest(Act1DeliverItems, _deliverItemsQuest);
    AddQuest(Act1GoToTeleport, _goToTeleportQuest);
    AddQuest(Act1RestartElectricity, _restartElectricityQuest);
    AddQuest(Act1FindBatteries, _findBatteriesQuest);
    AddQuest(Act1InsertBatteries, _insertBatteriesQuest);
    AddQuest(Act1FinalTeleport, _finalTeleportQuest);
}

void Act1QuestService::LoadSaveQuest() {
    // After the end marker no quest becomes current, so the UpdateView that follows in Start shows
    // the ended view.
    if (const std::string id = SavedQuest(SaveKey).value_or(Id(Act1CheckTable)); id != EndedSaveValue) {
        StartQuest(id);
    }
}

void Act1QuestService::EndQuests() {
    ClearCurrentQuest();
    // Set ahead of SaveQuest, whose call to Save then comes after both values are written.
    Platform().SetBool(Platforms::ProgressKeys::Act1Completed, true);
    SaveQuest(SaveKey, EndedSaveValue);
    UpdateView();
}

}  // namespace Orvane::Quests
