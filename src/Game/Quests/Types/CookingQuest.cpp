/*
 * Puts Nyra at her spawn point in the cooking state and holds the player's view on her while a
 * voiced text runs, then gives control back. The cooking object is armed as soon as the quest
 * starts, and its use leads to the next quest. OnStart takes movement, camera and mobile controls
 * from the player, and ReleasePlayer, the callback of the printing, returns them.
 */
#include "Game/Quests/Types/CookingQuest.h"

#include "Game/Character/Input/MobileInput.h"
#include "Game/Hud/HudScreen.h"

namespace Orvane::Quests::Types {

void CookingQuest::Describe(Engine::Fields& fields) {
    Quest::Describe(fields);
    fields.Required("textToPrint", _textToPrint);
    fields.Optional("nextQuestName", _nextQuestName);
}

void CookingQuest::Initialize(GoToQuestCallback goToQuest, Nyra::NyraFactory& nyraFactory,
                              InteractiveObject& cookingInteractive, Engine::SceneObject& fallbackSpawn,
                              Hud::HudScreen& hudScreen, const Settings::SettingsModel& settings,
                              Character::CharacterFactory& characterFactory,
                              Character::Input::IInputService& inputService) {
    Quest::Initialize(std::move(goToQuest));
    _nyra = {nyraFactory, fallbackSpawn};
    _cookingInteractive = QuestTarget(cookingInteractive);
    _voice = {hudScreen, &settings, characterFactory};
    _inputService = &inputService;
    _textToPrint.LoadAllSounds();
}

void CookingQuest::OnStart() {
    _cookingInteractive.Arm([this] {
        _cookingInteractive.Disarm();
        GoToQuest(_nextQuestName);
    });

    Nyra::NyraBehaviour& nyra = _nyra.Ensure();
    // Ensure leaves her where she stands if she already exists, so she is moved explicitly.
    nyra.Object().SetPosition(_nyra.FallbackSpawn().Position());
    nyra.StateMachine().ChangeState(Nyra::NyraState::Cooking);

    const auto& player = *_voice.characterFactory->Character();
    // What is locked, observed and hidden here must be undone in ReleasePlayer; a restriction
    // added to one side needs its match in the other.
    player.Movement().LockMovement();
    player.FirstPersonCamera().StartObserve(nyra.MiddlePoint());
    HideMobileControls(*_inputService);
    PrintWithVoice(_voice, _textToPrint, [this] { ReleasePlayer(); });
}

void CookingQuest::ReleasePlayer() const {
    const auto& player = *_voice.characterFactory->Character();
    player.Movement().UnlockMovement();
    player.FirstPersonCamera().StopObserve();
    ShowMobileControls(*_inputService);
}

}  // namespace Orvane::Quests::Types
