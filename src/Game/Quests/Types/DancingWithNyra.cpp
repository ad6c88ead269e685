/*
 * Runs the dance mini-game around one interactive spot, first as a story step and later as a
 * replay. Using the spot takes the controls away, places Nyra and the player and opens the panel,
 * whose events then drive Nyra's dances and the clean-up. GoToNextQuest arms the spot again, so
 * the cycle can repeat. _questIsCompeleted decides where the panel comes from, how it is removed
 * and whether the story moves on.
 */
#include "Game/Quests/Types/DancingWithNyra.h"

#include "Engine/Core/Log.h"
#include "Game/Character/Input/MobileInput.h"
#include "Game/Hud/HudScreen.h"
#include "Game/Platforms/ProgressKeys.h"
#include "Game/WorldInteractions/HudTextPrinting.h"

namespace Orvane::Quests::Types {

using namespace Engine;
using Hud::HudScreenState;
using Nyra::NyraState;
using Platforms::ProgressKeys::QuestDone;
using Platforms::ProgressKeys::QuestToDo;

void DancingWithNyra::Describe(Fields& fields) {
    Quest::Describe(fields);
    fields.Required("textToPrintBeforeCompleteQuest", _textToPrintBeforeCompleteQuest);
    fields.Required("nextQuestName", _nextQuestName);
}

void DancingWithNyra::Initialize(GoToQuestCallback goToQuest, Nyra::NyraFactory& nyraFactory,
                                 InteractiveObject& danceInteractive, SceneObject& fallbackSpawn,
                                 Hud::HudScreen& hudScreen, Character::CharacterFactory& characterFactory,
                                 SceneObject& playerPoint, Platforms::IPlatform& platform,
                                 Character::Input::IInputService& inputService,
                                 const Settings::SettingsModel& settingsModel,
                                 Common::AdAvailabilityService& adAvailabilityService) {
    Quest::Initialize(std::move(goToQuest));
    _nyra = {nyraFactory, fallbackSpawn};
    _danceInteractive = QuestTarget(danceInteractive);
    _playerPointInMiniGame = playerPoint;
    _voice = {hudScreen, &settingsModel, characterFactory};
    _platform = &platform;
    _inputService = &inputService;
    _adAvailabilityService = &adAvailabilityService;
    _textToPrintBeforeCompleteQuest.LoadAllSounds();
}

// A new game resets both the stored flag and the one in memory. A continued game with the dance
// done starts the quest at once, so the spot works without the story reaching it again; with the
// dance still to do, nothing happens until OnStart is called.
void DancingWithNyra::ChangeStartGameType(bool isContinueGame) {
    if (!isContinueGame) {
        ClearSaves();
        _questIsCompeleted = false;
    } else if (_platform->GetString(QuestCompletedFlagSaveKey, "") == QuestDone) {
        _questIsCompeleted = true;
        OnStart();
        if (auto* text = _danceInteractive.Handle().Object().GetComponent<WorldInteractions::HudTextPrinting>()) {
            text->SetShowText(false);
        }
    }
}

void DancingWithNyra::ClearSaves() const {
    _platform->SetString(QuestCompletedFlagSaveKey, QuestToDo);
    _platform->Save();
}

void DancingWithNyra::OnStart() {
    // The exchange returns the old value, so the first call goes on and later ones stop here.
    // After a continued game, ChangeStartGameType may already have made the first call.
    if (std::exchange(_questIsActivated, true)) {
        return;
    }
    ArmDanceSpot();
    // With the dance done and Nyra absent, she is not spawned just for the replay; PlaceDancers
    // does that when the spot is used. Otherwise she follows the player.
    if (_nyra.Current() || !_questIsCompeleted) {
        _nyra.Ensure().StateMachine().ChangeState(NyraState::FollowPlayer);
    }
}

void DancingWithNyra::ArmDanceSpot() {
    _danceInteractive.Arm([this] { StartMiniGameStates(); });
}

void DancingWithNyra::StartMiniGameStates() {
    _danceInteractive.Disarm();
    // Kept in a member because the hold must outlast this call; OnCompleteLevel releases it.
    _panelHold = HoldInteractions();
    HideMobileControls(*_inputService);
    PlaceDancers();
    ShowPanel();
    _adAvailabilityService->SetIsDanceMinigameActive(true);
    // Subscribed after ShowPanel, which is what sets _view.
    _viewEvents += _view->OnStartLevel.Subscribe(this, &DancingWithNyra::StartNyraDanceState);
    _viewEvents += _view->OnCompletedLevel.Subscribe(this, &DancingWithNyra::OnCompleteLevelDance);
    _viewEvents += _view->OnClosed.Subscribe(this, &DancingWithNyra::OnCompleteLevel);
}

void DancingWithNyra::PlaceDancers() {
    Nyra::NyraBehaviour& nyra = _nyra.Ensure();
    // Stored so that OnCompleteLevel can put her into this state afterwards.
    _nyraStateAfterDance = nyra.CallAwayTo(_nyra.FallbackSpawn().Position());

    const auto& player = *_voice.characterFactory->Character();
    player.AttachTo(*_playerPointInMiniGame, nyra.PlayerLookPointInDancing());
    // Taken after AttachTo, since the direction depends on where the player now is.
    nyra.Object().SetRotation(LookRotation(Flat(player.Object().Position() - nyra.Object().Position())));
}

void DancingWithNyra::ShowPanel() {
    Hud::HudScreen& hud = *_voice.hudScreen;
    if (!_questIsCompeleted) {
        Log::Info("Switch hud state to dancing");
        hud.SwitchState(HudScreenState::DancingWithNyraMiniGame);
        _view = hud.GetView<Hud::Views::DancingWithNyraMiniGameView>();
        return;
    }
    // A replay opens its own panel from the template instead of switching the HUD state, so it is
    // initialized here and destroyed in OnCompleteLevel.
    Log::Info("Create dancing view in quest completed");
    _view = hud.OpenPanel(hud.DancingWithNyraMiniGameViewTemplate());
    _view->Initialized(*_platform);
    _view->ShowInfoPanel(false);
    hud.PlayPopupSound();
}

void DancingWithNyra::StartNyraDanceState() const {
    static constexpr std::array Dances{NyraState::DancingFirst, NyraState::DancingSecond, NyraState::DancingThird};
    const int level = _view->CurrentLevelPlaying();
    Log::Info("Current level playing: {}", level);
    // Level 1 takes Dances[0] and level 3 Dances[2]; from level 4 on Nyra keeps the state she has.
    if (level <= std::ssize(Dances)) {
        _nyra.Current()->StateMachine().ChangeState(Dances[level - 1]);
    }
}

void DancingWithNyra::OnCompleteLevelDance(int /*levelNumber*/) const {
    _nyra.Current()->StateMachine().ChangeState(NyraState::Idle);
}

void DancingWithNyra::OnCompleteLevel() {
    ShowMobileControls(*_inputService);
    _voice.characterFactory->Character()->Detach();
    // Only Idle ends a dance that the player has left in the middle.
    _nyra.Current()->StateMachine().ChangeState(NyraState::Idle);
    _nyra.Current()->StateMachine().ChangeState(_nyraStateAfterDance);
    _viewEvents.Reset();
    if (_questIsCompeleted) {
        _view->Object().Destroy();
        GoToNextQuest();
    } else {
        PrintWithVoice(_voice, _textToPrintBeforeCompleteQuest, [this] { GoToNextQuest(); });
    }
    _panelHold.Release();
    _adAvailabilityService->SetIsDanceMinigameActive(false);
}

void DancingWithNyra::GoToNextQuest() {
    ArmDanceSpot();
    _voice.hudScreen->SwitchState(HudScreenState::Default);
    // The old value is false the first time, so the flag is stored and the story moves on. In a
    // replay it is true, and the current quest is left alone.
    if (!std::exchange(_questIsCompeleted, true)) {
        // Stored first, so that it is saved together with the next quest's id.
        _platform->SetString(QuestCompletedFlagSaveKey, QuestDone);
        GoToQuest(_nextQuestName);
    }
}

}  // namespace Orvane::Quests::Types
