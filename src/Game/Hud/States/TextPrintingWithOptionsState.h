/*
 * Shows the dialogue box with the setup shared by text states, and keeps the mobile controls
 * hidden while it is open.
 */
#pragma once

#include "Game/Character/Input/MobileInput.h"
#include "Game/Hud/States/TextState.h"
#include "Game/Hud/Views/TextPrintingWithOptionsView.h"

namespace Orvane::Hud::States {

/// The dialogue box with its answers. The cursor is left to the dialogue.
class TextPrintingWithOptionsState : public TextState {
public:
    using TextState::TextState;

    HudScreenState State() const override { return HudScreenState::TextPrintingWithOptions; }

    void Enter() override {
        auto& view = OpenTextBox(Context().TextPrintingWithOptionsViewTemplate());
        Character::Input::HideMobileControls(Services().input);
        // Holds the HUD and not this state, which is destroyed by the switch that closes the
        // dialogue.
        view.SetClickAction([hud = Engine::Ref(Context())] { hud->PlayClickSound(); });
    }

    void Exit() override {
        DestroyViews();
        Character::Input::ShowMobileControls(Services().input);
    }
};

}  // namespace Orvane::Hud::States
