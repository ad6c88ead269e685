#pragma once

#include "Game/Hud/HudServices.h"
#include "Game/Hud/IHudState.h"

namespace Orvane::Hud {

class HudScreen;

class HudStateFactory {
public:
    HudStateFactory(HudScreen& context, const HudServices& services, std::string menuSceneName)
        : _context(context), _services(services), _menuSceneName(std::move(menuSceneName)) {}

    /// A new state that has not been entered. Throws std::out_of_range for a value that is no state.
    std::unique_ptr<IHudState> CreateState(HudScreenState state) const;

private:
    HudScreen& _context;
    HudServices _services;
    std::string _menuSceneName;
};

}  // namespace Orvane::Hud
