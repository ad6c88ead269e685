/*
 * Stands in for a real platform by writing each request to the log. Only the rewarded ad has a
 * further effect, as it calls its success callback.
 */
#include "Game/Platforms/DevPlatform.h"

#include "Engine/Core/Log.h"

namespace Orvane::Platforms {

using namespace Engine;

void DevPlatform::OnBoot() { Log::Info("OnBoot"); }

void DevPlatform::SendEvent(const std::string& eventName) { Log::Info("Send {}", eventName); }

void DevPlatform::SendEvent(const std::string& eventName, const std::string& parameter) {
    Log::Info("Send {} {}", eventName, parameter);
}

void DevPlatform::SendEvent(const std::string& eventName, const Parameters& parameters) {
    std::string pairs;
    for (const auto& [key, value] : parameters) {
        // The pairs (a, 1) and (b, 2) are logged as "[a, 1], [b, 2]".
        pairs += fmt::format("{}[{}, {}]", pairs.empty() ? "" : ", ", key, value);
    }
    Log::Info("Send {} with parameters: {}", eventName, pairs);
}

void DevPlatform::ShowInterstitial() { Log::Info("Show Interstitial"); }

void DevPlatform::ShowRewarded(Callback successCallback, Callback /*failureCallback*/) {
    Log::Info("Show Rewarded");
    if (successCallback) {
        // Runs before ShowRewarded returns, so a caller must have its own state ready beforehand.
        // The failure callback is never used.
        successCallback();
    }
}

}  // namespace Orvane::Platforms
