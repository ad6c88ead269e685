#pragma once

#include "Engine/Core/Math.h"

namespace Orvane::Engine {

/// A service: the look of the current scene as a whole. Loading a scene resets it.
struct RenderSettings {
    bool fog = false;
    Color fogColor{0.04f, 0.11f, 0.12f};
    float fogDensity = 0.1f;        ///< At d metres, exp(-(density * d)^2) of a surface shows.
    float ambientIntensity = 1.0f;  ///< Scales lightmaps and probes.
    Color background{0.0f, 0.0f, 0.0f};
};

}  // namespace Orvane::Engine
