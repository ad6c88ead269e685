/*
 * Runs the radio panel from the use of the radio to the next quest. Initialize opens the panel
 * hidden; using the radio shows it, locks movement, turns the camera to the radio and holds other
 * interactions. Once the panel reports OnFixed, it is destroyed, control returns and a closing
 * text prints, whose end starts the next quest.
 */
#include "Game/Quests/Types/QuestFixedRadio.h"

#include "Game/Character/Input/MobileInput.h"
#include "Game/Hud/HudScreen.h"

namespace Orvane::Quests::Types {

void QuestFixedRadio::Describe(Engine::Fields& fields) {
    Quest::Describe(fields);
    fields.Required("textToPrintBeforeCompleteQuest", _textToPrintBeforeCompleteQuest);
    fields.Required("nextQuestName", _nextQuestName);
}

void QuestFixedRadio::Initialize(GoToQuestCallback goToQuest, InteractiveObject& fixedRadio, Hud::HudScreen& hudScreen,
                                 Character::CharacterFactory& characterFactory, Nyra::NyraFactory& nyraFactory,
                                 Engine::SceneObject& fallbackSpawn, Character::Input::IInputService& inputService,
                                 const Settings::SettingsModel& settingsModel,
                                 Common::AdAvailabilityService& adAvailabilityService) {
    Quest::Initialize(std::move(goToQuest));
    _fixedRadionInteractive = QuestTarget(fixedRadio);
    _voice = {hudScreen, &settingsModel, characterFactory};
    _nyra = {nyraFactory, fallbackSpawn};
    _inputService = &inputService;
    _adAvailabilityService = &adAvailabilityService;
    // Loading here has the clips ready before the text prints; a second load would only log an
    // error.
    _textToPrintBeforeCompleteQuest.LoadAllSounds();

    _fixedRadioView = hudScreen.OpenPanel(hudScreen.FixedRadioViewTemplate());
    _fixedRadioView->Initialize(fixedRadio.Object());
    _fixedRadioView->Object().SetActive(false);
}

void QuestFixedRadio::OnStart() {
    _fixedRadionInteractive.Arm([this] { OnInteracted(); });
    _nyra.Ensure().StateMachine().ChangeState(Nyra::NyraState::FollowPlayer);
}

void QuestFixedRadio::OnInteracted() {
    _adAvailabilityService->SetIsRadioMinigameActive(true);
    _fixedRadionInteractive.Disarm();
    _panelHold = HoldInteractions();
    _voice.hudScreen->SwitchState(Hud::HudScreenState::Default);
    _fixedRadioView->Object().SetActive(true);

    const auto& player = *_voice.characterFactory->Character();
    player.Movement().LockMovement();
    player.FirstPersonCamera().StartObserve(_fixedRadionInteractive.Handle().Object());
    HideMobileControls(*_inputService);
    _fixed = _fixedRadioView->OnFixed.Subscribe(this, &QuestFixedRadio::OnFixed);
}

void QuestFixedRadio::OnFixed() {
    _fixed.Reset();
    _fixedRadioView->Object().Destroy();

    const auto& player = *_voice.characterFactory->Character();
    player.Movement().UnlockMovement();
    player.FirstPersonCamera().StopObserve();
    _adAvailabilityService->SetIsRadioMinigameActive(false);
    // Takes its own hold on interactions before _panelHold is released below, so no interaction
    // can start between the panel and the text.
    PrintWithVoice(_voice, _textToPrintBeforeCompleteQuest, [this] { GoToNextQuest(); });
    _panelHold.Release();
}

void QuestFixedRadio::GoToNextQuest() const {
    // The mobile controls hidden in OnInteracted stay hidden while the text prints. They return
    // before GoToQuest because the next quest starts inside it and may hide them itself.
    ShowMobileControls(*_inputService);
    GoToQuest(_nextQuestName);
}

}  // namespace Orvane::Quests::Types
