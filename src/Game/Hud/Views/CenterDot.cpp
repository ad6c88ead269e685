/*
 * Decides in each update whether the dot is seen: free play, no interaction under way, no cursor
 * and no UI over the screen's centre.
 */
#include "Game/Hud/Views/CenterDot.h"

#include "Engine/Ui/Ui.h"

namespace Orvane::Hud::Views {

using namespace Engine;

void CenterDot::Initialize(HudScreen& hudScreen, const Common::Cursor::ICursorService& cursorService,
                           const WorldInteractions::InteractionService& interactionService) {
    _hudScreen = hudScreen;
    _cursorService = &cursorService;
    _interactionService = &interactionService;
}

void CenterDot::Update() {
    // Toggles the image alone, so the component goes on updating and can bring it back.
    _image->SetEnabled(_hudScreen->State() == HudScreenState::Default && !_interactionService->IsInteracting() &&
                       !_cursorService->IsCursorShown() && !Service<Ui>().BlocksWorld(Service<Screen>().Center()));
}

}  // namespace Orvane::Hud::Views
