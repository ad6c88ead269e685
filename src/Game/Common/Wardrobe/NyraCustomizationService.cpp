/*
 * Stages a wardrobe visit and takes it down again. ShowCustomization holds other interactions,
 * shows the cursor and the panel in place of the mobile controls, and places Nyra and the player.
 * The panel's close event leads to CloseCustomization, which undoes this. What has to be undone is
 * kept in members in between, so one visit must close before the next one opens.
 */
#include "Game/Common/Wardrobe/NyraCustomizationService.h"

#include "Engine/Core/Log.h"
#include "Game/Character/Input/MobileInput.h"
#include "Game/Hud/HudScreen.h"
#include "Game/Hud/Views/NyraCustomizationView.h"
#include "Game/Platforms/ProgressKeys.h"

namespace Orvane::Common {

using namespace Engine;

NyraCustomizationService::NyraCustomizationService(
    Cursor::ICursorService& cursorService, Character::Input::IInputService& inputService, Hud::HudScreen& hudScreen,
    Nyra::NyraFactory& nyraFactory, Character::CharacterFactory& characterFactory, Platforms::IPlatform& platform,
    Settings::SettingsModel& settingsModel, WorldInteractions::InteractionService& interactionService)
    : _cursorService(cursorService),
      _inputService(inputService),
      _hudScreen(hudScreen),
      _nyraFactory(nyraFactory),
      _characterFactory(characterFactory),
      _platform(platform),
      _settingsModel(settingsModel),
      _interactionService(interactionService) {}

void NyraCustomizationService::SetDefaultPoints(SceneObject& nyraPoint, SceneObject& playerPoint) {
    _defaultNyraPoint = nyraPoint;
    _defaultPlayerPoint = playerPoint;
}

bool NyraCustomizationService::IsEarned() const {
    return _platform.GetString(Platforms::ProgressKeys::WardrobeQuest, "") == Platforms::ProgressKeys::QuestDone;
}

// The player is tested before its movement is read, so a scene that has no player yet gives false.
bool NyraCustomizationService::IsFreePlay() const {
    const auto& player = _characterFactory->Character();
    return _hudScreen->State() == Hud::HudScreenState::Default && !_interactionService.IsInteracting() && player &&
           !player->Movement().IsMovementLocked();
}

// Missing points are logged as an error, while a visit refused because the player is busy passes
// silently.
void NyraCustomizationService::ShowCustomization() {
    if (!_defaultNyraPoint || !_defaultPlayerPoint) {
        Log::Error("Default points for customization are not set!");
    } else if (IsFreePlay()) {
        ShowCustomization(*_defaultNyraPoint, *_defaultPlayerPoint, [] {});
    }
}

// Does not ask IsFreePlay, which would answer false during the closet's own interaction. The
// caller has to make sure that a player exists.
void NyraCustomizationService::ShowCustomization(SceneObject& nyraPoint, SceneObject& playerPoint,
                                                 Callback onCustomizationClosed) {
    _interactionsHeld = _interactionService.HoldInteractions();
    _cursorService.ShowCursor();
    HideMobileControls(_inputService);
    _nyraCastomizationView = _hudScreen->OpenPanel(_hudScreen->NyraCastomizationViewTemplate());

    Nyra::NyraBehaviour& nyra = SetupNyra(nyraPoint);
    // Nyra has to be in place by now, since the player is attached with her middle point as the
    // target. She is then turned towards the player's point.
    _characterFactory->Character()->AttachTo(playerPoint, nyra.MiddlePoint());
    nyra.Object().SetRotation(LookRotation(Flat(playerPoint.Position() - nyra.Object().Position())));

    _nyraCastomizationView->Initialize(nyra.NyraClothSwither(), _platform, _settingsModel);
    _panelClosed = _nyraCastomizationView->OnClosePanel.Subscribe([this, onClosed = std::move(onCustomizationClosed)] {
        CloseCustomization();
        onClosed();
    });
}

Nyra::NyraBehaviour& NyraCustomizationService::SetupNyra(const SceneObject& nyraPoint) {
    Nyra::NyraBehaviour& nyra = _nyraFactory.EnsureNyra(nyraPoint);
    // Kept so that CloseCustomization can put Nyra back into this state.
    _stateAfterVisit = nyra.CallAwayTo(nyraPoint.Position());
    return nyra;
}

void NyraCustomizationService::CloseCustomization() {
    _panelClosed.Reset();
    _interactionsHeld.Release();
    _characterFactory->Character()->Detach();
    _nyraFactory.CurrentNyra()->StateMachine().ChangeState(_stateAfterVisit);
    _nyraCastomizationView->Object().Destroy();
    _cursorService.HideCursor();
    ShowMobileControls(_inputService);
}

}  // namespace Orvane::Common
