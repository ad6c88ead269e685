/*
 * Prints a localised text on a view in the scene, holding the interaction open from Interact until
 * the view calls End.
 */
#include "Game/WorldInteractions/GameWorldTextPrinting.h"

namespace Orvane::WorldInteractions {

using namespace Engine;

void GameWorldTextPrinting::Describe(Fields& fields) {
    fields.Required("textToPrint", _textToPrint);
    fields.Required("textToPrintView", _textToPrintView);
}

void GameWorldTextPrinting::Initialize(const Settings::SettingsModel& settings,
                                       InteractionService& interactionService) {
    _settings = &settings;
    _interactionService = &interactionService;
}

void GameWorldTextPrinting::Interact() {
    // Ignoring repeats while printing keeps StartInteraction and EndInteraction paired.
    if (_isPrinting || !CanInteract()) {
        return;
    }
    _interactionService->StartInteraction();
    _isPrinting = true;
    _textToPrintView->PrintText(_textToPrint.GetValue(_settings->Language()), false,
                                [self = Ref(this)] { self->End(); });
}

void GameWorldTextPrinting::End() {
    // Cleared before Interacted, so listeners see this object as finished although the service has
    // not been told yet.
    _isPrinting = false;
    Interacted().Raise();
    _interactionService->EndInteraction();
}

}  // namespace Orvane::WorldInteractions
