/*
 * Connects the pause menu's authored parts to the members that the view's accessors hand out.
 */
#include "Game/Hud/Views/PausedView.h"

namespace Orvane::Hud::Views {

void PausedView::Describe(Engine::Fields& fields) {
    fields.Required("resumeButton", _resumeButton);
    fields.Required("menuButton", _menuButton);
    // Each setting's row is filled from two separate fields, its slider here and its amount text
    // further down.
    fields.Required("musicSlider", _music.slider);
    fields.Required("soundsSlider", _sounds.slider);
    fields.Required("replicaSoundsSlider", _replicaSounds.slider);
    fields.Required("sensitivitySlider", _sensitivity.slider);
    fields.Required("musicAmountText", _music.amountText);
    fields.Required("soundsAmountText", _sounds.amountText);
    fields.Required("replicaSoundsAmountText", _replicaSounds.amountText);
    fields.Required("sensitivityAmountText", _sensitivity.amountText);
    fields.Required("bgImage", _bgImage);
    // May be left out, and the list then stays empty.
    fields.Optional("moveableButtons", _moveableButtons);
}

}  // namespace Orvane::Hud::Views
