/*
 * Turns an enum value into a new state object, handing it the HUD by reference and its own copy of
 * the service references. The pause state also gets the menu scene's name, for its way out to the
 * menu. Nothing is entered here: the state machine does that once it owns the state.
 */
#include "Game/Hud/HudStateFactory.h"

#include "Game/Hud/States/DancingWithNyraState.h"
#include "Game/Hud/States/DefaultState.h"
#include "Game/Hud/States/PausedState.h"
#include "Game/Hud/States/TextPrintingState.h"
#include "Game/Hud/States/TextPrintingWithOptionsState.h"

namespace Orvane::Hud {

using namespace States;

std::unique_ptr<IHudState> HudStateFactory::CreateState(HudScreenState state) const {
    switch (state) {
        case HudScreenState::Default:
            return std::make_unique<DefaultState>(_context, _services);
        case HudScreenState::Pause:
            return std::make_unique<PausedState>(_context, _services, _menuSceneName);
        case HudScreenState::TextPrinting:
            return std::make_unique<TextPrintingState>(_context, _services);
        case HudScreenState::TextPrintingWithOptions:
            return std::make_unique<TextPrintingWithOptionsState>(_context, _services);
        case HudScreenState::DancingWithNyraMiniGame:
            return std::make_unique<DancingWithNyraState>(_context, _services);
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    throw std::out_of_range(fmt::format("state: {} is not a state of the HUD", static_cast<int>(state)));
}

}  // namespace Orvane::Hud
