/*
 * Opens the dance's panel with its labels set up and its info shown, and brings up the cursor.
 * Exit plays a click and destroys the panel, leaving the cursor as it is.
 */
#include "Game/Hud/States/DancingWithNyraState.h"

#include "Game/Hud/Views/DancingWithNyraMiniGame/DancingWithNyraMiniGameView.h"
#include "Game/Settings/LocalizedLabels.h"

namespace Orvane::Hud::States {

void DancingWithNyraState::Enter() {
    auto& view = AddView(Context().DancingWithNyraMiniGameViewTemplate());
    Settings::InitializeLabels(view.Object(), Services().settings, Services().languageFonts);
    view.Initialized(Services().platform);
    view.ShowInfoPanel(true);
    Context().PlayPopupSound();
    Services().cursor.ShowCursor();
}

void DancingWithNyraState::Exit() {
    Context().PlayClickSound();
    DestroyViews();
}

}  // namespace Orvane::Hud::States
