/*
 * Plays a timeline as an interaction: Interact takes the service, locks movement if asked, hides
 * the controls and HUD widgets and starts playback. The timeline's Stopped event then leads to
 * HandleTimelineStopped, which restores all of it and reports the end. Two subscriptions live
 * exactly as long as the playback.
 */
#include "Game/WorldInteractions/TimeLineInteraction.h"

#include "Game/Character/Input/MobileInput.h"
#include "Game/Hud/HudScreen.h"
#include "Game/Hud/Views/PauseButtonView.h"
#include "Game/Quests/QuestView.h"

namespace Orvane::WorldInteractions {

using namespace Engine;

void TimeLineInteraction::Describe(Fields& fields) {
    fields.Required("timeline", _timeline);
    fields.Optional("lockCharacterMovement", _lockCharacterMovement);
}

void TimeLineInteraction::Inject(Container& container) { container.Call(this, &TimeLineInteraction::Initialize); }

void TimeLineInteraction::Initialize(Character::CharacterFactory& characterFactory, Hud::HudScreen& hudScreen,
                                     InteractionService& interactionService,
                                     Character::Input::IInputService& inputService) {
    _characterFactory = characterFactory;
    _hudScreen = hudScreen;
    _interactionService = &interactionService;
    _inputService = &inputService;
}

void TimeLineInteraction::Interact() {
    if (_isInteracting || !CanInteract()) {
        return;
    }
    _interactionService->StartInteraction();
    _isInteracting = true;
    SetCanInteract(false);
    if (_lockCharacterMovement && _characterFactory->Character()) {
        _characterFactory->Character()->Movement().LockMovement();
    }
    HideMobileControls(*_inputService);

    // Both subscriptions are in place before Play, so even a timeline that stops at once is
    // noticed.
    _whilePlaying += _timeline->Stopped.Subscribe([this](TimelineDirector&) { HandleTimelineStopped(); });
    _whilePlaying += _hudScreen->StateChanged.Subscribe([this](Hud::HudScreenState state) {
        // A return to the default HUD state during the cut-scene could bring the widgets back, so
        // they are hidden again.
        if (state == Hud::HudScreenState::Default) {
            SetHudWidgetsShown(false);
        }
    });
    SetHudWidgetsShown(false);
    _timeline->Play();
}

void TimeLineInteraction::HandleTimelineStopped() {
    // Has to come first, or a later HUD change to Default would hide the widgets after the
    // cut-scene.
    _whilePlaying.Reset();
    SetHudWidgetsShown(true);
    if (_lockCharacterMovement && _characterFactory->Character()) {
        _characterFactory->Character()->Movement().UnlockMovement();
    }
    ShowMobileControls(*_inputService);
    _isInteracting = false;
    // Restored before the event is raised, so a listener that disarms this object with
    // SetCanInteract(false) has the last word.
    SetCanInteract(true);
    Interacted().Raise();
    _interactionService->EndInteraction();
}

void TimeLineInteraction::SetHudWidgetsShown(bool shown) const {
    // Either view may be absent, in which case it is skipped.
    if (const auto panel = _hudScreen->GetView<Quests::QuestView>()) {
        panel->Object().SetActive(shown);
    }
    if (const auto button = _hudScreen->GetView<Hud::Views::PauseButtonView>()) {
        button->Object().SetActive(shown);
    }
}

}  // namespace Orvane::WorldInteractions
