#pragma once

#include <string>
#include <vector>

namespace Orvane::Hud::Views {

/// One entry of a level file.
struct FallingArrowState {
    std::string arrowDirection;
    float delayUntilNext = 0.0f;  ///< Seconds.
    int fallingLineNumber = 0;    ///< From 0, unlike the panel's lane numbers.
};

/// A level's arrows, in the order in which they appear.
struct LevelSequence {
    std::vector<FallingArrowState> sequence;
};

}  // namespace Orvane::Hud::Views
