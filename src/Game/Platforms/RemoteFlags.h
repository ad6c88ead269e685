#pragma once

#include "Engine/Services/RemoteConfig.h"

namespace Orvane::Platforms {

/// The publisher switches interstitial ads on by setting the remote "difficulty" to "hard".
inline bool AreInterstitialsOn(const Engine::RemoteConfig& config) {
    return config.GetString("difficulty", "") == "hard";
}

}  // namespace Orvane::Platforms
