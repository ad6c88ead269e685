/*
 * Sets up the remote configuration service as the component awakes, then fetches from it for as
 * long as the component's routine runs. Activation happens once at the start and again after each
 * successful fetch, so readers elsewhere see new values without asking this class.
 */
#include "Game/Platforms/Android/VarioqubSDK.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/RemoteConfig.h"
#include "Game/Platforms/Android/DeploymentSettings.h"

namespace Orvane::Platforms::Android {

using namespace Engine;

namespace {

constexpr float FetchInterval = 10.0f;        // Seconds.
constexpr std::int64_t ThrottleInterval = 2;  // Seconds.

}  // namespace

void VarioqubSDK::Awake() {
    Log::Info("VarioqubSDK awake");
    auto& config = Service<RemoteConfig>();
    config.Initialize({.clientId = DeploymentSettings::Of(GetWorld()).remoteConfigClientId,
                       .logging = true,
                       .throttleInterval = ThrottleInterval});
    config.Activate();
    StartRoutine(RepeatFetch());
}

Routine VarioqubSDK::RepeatFetch() {
    auto& config = Service<RemoteConfig>();
    const auto onSuccess = [&config] {
        Log::Info("Fetch successed!");
        // Fetching alone does not put the new values to use; activating them does.
        config.Activate();
    };
    // A failed fetch is routine on a phone: the last good values stay.
    const auto onError = [](const std::string& error) { Log::Info("Error: {}!", error); };
    while (true) {
        Log::Info("VarioqubSDK fetching");
        // The result comes through the callbacks and the loop does not wait for it, so the
        // interval runs from one request to the next.
        config.Fetch(onSuccess, onError);
        co_await Seconds(FetchInterval);
    }
}

}  // namespace Orvane::Platforms::Android
