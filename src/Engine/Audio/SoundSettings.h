#pragma once

#include "Engine/Core/Math.h"

#include <string>

namespace Orvane::Engine {

/// How a sound is heard. All of it may change while the sound plays.
struct SoundSettings {
    float volume = 1.0f;
    float pitch = 1.0f;  ///< Above 0.
    /// Holds the sound where it is, silent, until it is cleared.
    bool paused = false;
    /// The mixer parameter that scales it, or empty for none.
    std::string group;
    /// Heard from a place (if the clip is mono) rather than flat.
    bool spatial = false;
    float fullVolumeDistance = 1.5f;  ///< Metres; beyond it a spatial sound fades with distance.
    Vec3 position = Zero;
};

}  // namespace Orvane::Engine
