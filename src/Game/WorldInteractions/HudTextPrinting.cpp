/*
 * Shows a localised text with its voice lines on the HUD, and keeps the interaction open until the
 * view calls End. When there is no text to show, Interact goes straight to End, so listeners of
 * Interacted are notified either way.
 */
#include "Game/WorldInteractions/HudTextPrinting.h"

#include "Game/WorldInteractions/VoiceLines.h"

namespace Orvane::WorldInteractions {

using namespace Engine;
using Hud::HudScreenState;

void HudTextPrinting::Describe(Fields& fields) {
    fields.Required("textToPrint", _textToPrint);
    fields.Optional("showTextOnlyFirst", _showTextOnlyFirst);
}

void HudTextPrinting::Initialize(Hud::HudScreen& hudScreen, const Settings::SettingsModel& settingsModel,
                                 InteractionService& interactionService,
                                 Character::CharacterFactory& characterFactory) {
    _hudScreen = hudScreen;
    _settingsModel = &settingsModel;
    _interactionService = &interactionService;
    _characterFactory = characterFactory;
    // Interact's voice lines rely on the clips found here.
    _textToPrint.LoadAllSounds();
}

void HudTextPrinting::Interact() {
    if (_isPrinting || !CanInteract()) {
        return;
    }
    _interactionService->StartInteraction();
    // With _showTextOnlyFirst the first interaction prints, and later ones raise Interacted before
    // Interact returns.
    if (!_showText || (_showTextOnlyFirst && _hasEndedOnce)) {
        End();
        return;
    }
    _isPrinting = true;
    _hudScreen->SwitchState(HudScreenState::TextPrinting);
    const Ref view(_hudScreen->GetView<Common::TextPrintingView>());
    const auto end = [self = Ref(this)] { self->End(); };
    view->PrintText(_textToPrint.GetValue(_settingsModel->Language()), false, end,
                    VoiceLines(_textToPrint, *_characterFactory, *_settingsModel, *this));
}

void HudTextPrinting::End() {
    _hasEndedOnce = true;
    _isPrinting = false;
    // Reset before Interacted is raised, so a listener can choose another HUD state without having
    // it overwritten.
    _hudScreen->SwitchState(HudScreenState::Default);
    Interacted().Raise();
    _interactionService->EndInteraction();
}

}  // namespace Orvane::WorldInteractions
