/*
 * Wires up the quests of the house story, then starts, resumes or ends them. Initialize gives the
 * quests what they need and registers them by type, which has to be done before LoadSaveQuest can
 * start one by id. The quests move the story on through the callback from GoToQuest(), except the
 * last, which gets EndQuests instead. Progress is one saved string: no value means a new game, a
 * quest id means resuming there, and EndedSaveValue means that there is nothing left to start.
 */
#include "Game/Quests/MainGameQuestService.h"

#include "Game/Hud/HudScreen.h"
#include "Game/Platforms/MetricaNames.h"

namespace Orvane::Quests {

using enum Types::QuestType;

void MainGameQuestService::Describe(Engine::Fields& fields) {
    BaseQuestService::Describe(fields);
    fields.Required("prologueQuest", _prologueQuest);
    fields.Required("findNyraQuest", _findNyraQuest);
    fields.Required("talkToNyraQuest", _talkToNyraQuest);
    fields.Required("exploreBathroomQuest", _exploreBathroomQuest);
    fields.Required("exploreBedroomQuest", _exploreBedroomQuest);
    fields.Required("exploreHallQuest", _exploreHallQuest);
    fields.Required("exploreDiningRoomQuest", _exploreDiningRoomQuest);
    fields.Required("questNyraCastomization", _questNyraCastomization);
    fields.Required("goToKitchenQuest", _goToKitchenQuest);
    fields.Required("cookingQuest", _cookingQuest);
    fields.Required("findScissorQuest", _findScissorQuest);
    fields.Required("bringScissorToNyraQuest", _bringScissorToNyraQuest);
    fields.Required("dancingWithNyra", _dancingWithNyra);
    fields.Required("questFixedRadio", _questFixedRadio);
}

void MainGameQuestService::Inject(Engine::Container& container) {
    BaseQuestService::Inject(container);
    container.Call(this, &MainGameQuestService::Initialize);
}

void MainGameQuestService::Initialize(
    Hud::HudScreen& hudScreen, Settings::SettingsModel& settings, Character::CharacterFactory& characterFactory,
    Nyra::NyraFactory& nyraFactory, const QuestNyraSpawnPointsCollection& spawnPoints,
    const QuestNyraCutSceneCollection& cutScenes, const QuestInteractiveObjectCollection& objects,
    Platforms::IPlatform& platform, const QuestDoorCollection& questDoors,
    const PlayerStartPointsCollection& playerStartPoints, Character::Input::IInputService& inputService,
    Common::AdAvailabilityService& adAvailabilityService, Common::NyraCustomizationService& nyraCustomizationService) {
    // The base takes its shared dependencies first, before GoToQuest(), Audio() and AddQuest are
    // used below.
    InitializeInternal(objects, questDoors, hudScreen, settings, platform);
    _characterFactory = characterFactory;
    // Keeps just the address, so the collection has to outlive this service.
    _playerStartPoints = &playerStartPoints;

    // Both lambdas look things up by the id text of a quest type. The auto& return type matters:
    // without it they would return copies instead of the scene's own objects.
    const auto object = [&](Types::QuestType id) -> auto& { return objects.First(Id(id)); };
    const auto spawn = [&](Types::QuestType id) -> auto& { return *spawnPoints[Id(id)]; };
    // Looked up by a literal id, not by a quest type, and given to both scissor quests, which
    // therefore work on the same object.
    auto& ventilation = objects.First("CheckVentilation");

    _prologueQuest.Initialize(GoToQuest(), *this, characterFactory, hudScreen, Audio());
    _findNyraQuest.Initialize(GoToQuest(), spawn(FindNyra), nyraFactory, characterFactory, hudScreen, settings,
                              cutScenes[Id(FindNyra)]);
    _talkToNyraQuest.Initialize(GoToQuest(), nyraFactory, spawn(TalkToNyra));
    _dancingWithNyra.Initialize(GoToQuest(), nyraFactory, object(DancingWithNyraMiniGame),
                                spawn(DancingWithNyraMiniGame), hudScreen, characterFactory,
                                *playerStartPoints["PlayerPointInDanceMiniGame"], platform, inputService, settings,
                                adAvailabilityService);
    _questFixedRadio.Initialize(GoToQuest(), object(FixedRadio), hudScreen, characterFactory, nyraFactory,
                                spawn(FixedRadio), inputService, settings, adAvailabilityService);
    _questNyraCastomization.Initialize(GoToQuest(), object(NyraCastomization), nyraCustomizationService, nyraFactory,
                                       spawn(NyraCastomization), *playerStartPoints["PointWhileCastomization"],
                                       platform);
    // The four rooms share one quest class and differ in their id and objects. A room takes all
    // the objects under its id, hence objects[...] and not First, while Nyra's spawn point is the
    // one of TalkToNyra for all four.
    for (const auto& [id, quest] : {std::pair(ExploreBathroom, &_exploreBathroomQuest),
                                    {ExploreBedroom, &_exploreBedroomQuest},
                                    {ExploreHall, &_exploreHallQuest},
                                    {ExploreDiningRoom, &_exploreDiningRoomQuest}}) {
        quest->Initialize(GoToQuest(), objects[Id(id)], nyraFactory, spawn(TalkToNyra), hudScreen, settings);
        AddQuest(id, *quest);
    }
    _cookingQuest.Initialize(GoToQuest(), nyraFactory, object(Cooking), spawn(Cooking), hudScreen, settings,
                             characterFactory, inputService);
    _goToKitchenQuest.Initialize(GoToQuest(), object(GoToKitchen), nyraFactory, spawn(GoToKitchen));
    _findScissorQuest.Initialize(GoToQuest(), object(FindScissor), nyraFactory, spawn(FindScissor), ventilation);
    // The last quest gets EndQuests as its callback, so finishing it closes the story instead of
    // starting another quest.
    _bringScissorToNyraQuest.Initialize([this] { EndQuests(); }, nyraFactory, spawn(BringScissorToNyra), ventilation);

    AddQuest(Prologue, _prologueQuest);
    AddQuest(FindNyra, _findNyraQuest);
    AddQuest(TalkToNyra, _talkToNyraQuest);
    AddQuest(DancingWithNyraMiniGame, _dancingWithNyra);
    AddQuest(FixedRadio, _questFixedRadio);
    AddQuest(GoToKitchen, _goToKitchenQuest);
    AddQuest(NyraCastomization, _questNyraCastomization);
    AddQuest(Cooking, _cookingQuest);
    AddQuest(FindScissor, _findScissorQuest);
    AddQuest(BringScissorToNyra, _bringScissorToNyraQuest);
}

// Chooses between three starts. With nothing saved, Prologue starts as a new game. With the id of
// FindNyra saved, that quest starts as a continued game and the player is moved to its point. With
// "ENDED" saved, neither branch runs and no quest starts.
void MainGameQuestService::LoadSaveQuest() {
    const std::optional<std::string> saved = SavedQuest(SaveKey);
    if (!saved) {
        // Set before StartQuest, here and below, so that the quests holding this flag know the
        // kind of start before any quest runs.
        ChangeStartGameStateInAnyQuests(false);
        StartQuest(Id(Prologue));
    } else if (*saved != EndedSaveValue) {
        ChangeStartGameStateInAnyQuests(true);
        StartQuest(*saved);
        SetPlayerPositionByQuest(*saved);
    }
}

void MainGameQuestService::ChangeStartGameStateInAnyQuests(bool isContinueGame) {
    _questNyraCastomization.ChangeStartGameType(isContinueGame);
    _dancingWithNyra.ChangeStartGameType(isContinueGame);
}

// Goes from the id to the quest, from its PlayerPoint() to a start point, and then to the
// character. If the id is unknown, the point is missing or there is no character yet, the player
// stays in place and no error is raised.
void MainGameQuestService::SetPlayerPositionByQuest(const std::string& questId) const {
    const auto quest = Quests().find(questId);
    const auto* point =
        quest == Quests().end() ? nullptr : _playerStartPoints->TryGetValue(quest->second->PlayerPoint());
    if (point && _characterFactory->Character()) {
        _characterFactory->Character()->Object().SetPose((*point)->Position(), (*point)->Rotation());
    }
}

// The current quest is cleared before UpdateView, so the view is refreshed in the state where no
// quest is current, which is when the ended page is shown.
void MainGameQuestService::EndQuests() {
    ClearCurrentQuest();
    Platform().SendEvent(Platforms::MetricaNames::GameEnded);
    UpdateView();
    // Separate from SaveKey: LoadSaveQuest does not read this one.
    Platform().SetString(Platforms::ProgressKeys::GameEnded, "true");
    // Replaces the id that OnQuestStarted saved. Without this, the next launch would resume the
    // last quest of a finished story.
    SaveQuest(SaveKey, EndedSaveValue);
}

}  // namespace Orvane::Quests
