#pragma once

#include "Game/Hud/States/TextState.h"

namespace Orvane::Hud::States {

/// A text box for monologues and the quests' texts.
class TextPrintingState : public TextState {
public:
    using TextState::TextState;

    HudScreenState State() const override { return HudScreenState::TextPrinting; }
    void Enter() override { OpenTextBox(Context().TextPrintingViewTemplate()); }
    void Exit() override { DestroyViews(); }
};

}  // namespace Orvane::Hud::States
