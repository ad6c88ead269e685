#pragma once

#include "Engine/Core/Data.h"
#include "Engine/Host/Options.h"

namespace Orvane::Playtest {

struct BenchSettings {
    int frames = 150;     ///< Of each view; with more, the glitch would be over before they are.
    int roundTrips = 20;  ///< Between the menu and the house.
};

/// Draws the game's heaviest views offscreen, on a data folder of its own, and reports what they cost. It must be the
/// first thing that the process does, since it also times the start.
Engine::Data RunBench(Engine::Options options, const BenchSettings& settings);

}  // namespace Orvane::Playtest
