/*
 * Owns the current state and runs the handover: the old state's Exit, its destruction, then the
 * new state's Enter. Initialize must come first, as it supplies the HUD.
 */
#include "Game/Hud/HudStateMachine.h"

#include "Game/Hud/HudScreen.h"

namespace Orvane::Hud {

void HudStateMachine::Initialize(std::unique_ptr<IHudState> initialState, HudScreen& hudScreen) {
    _hudScreen = &hudScreen;
    SwitchState(std::move(initialState));
}

void HudStateMachine::SwitchState(std::unique_ptr<IHudState> newState) {
    if (_currentState) {
        if (_currentState->State() == newState->State()) {
            return;
        }
        _currentState->Exit();
    }
    _currentState = std::move(newState);
    _currentState->Enter();
    // Enter may have put new views on top of the fade panel.
    _hudScreen->UpdateHierarchy();
}

}  // namespace Orvane::Hud
