/*
 * Passes events to the analytics service under a key that is read once, at construction. Both
 * plain overloads end in a single report, and the one for pairs goes through them. The preference
 * store serves only to remember that an activation has already taken place.
 */
#include "Game/Platforms/Android/AndroidMetricaSender.h"

#include "Game/Platforms/Android/DeploymentSettings.h"

namespace Orvane::Platforms::Android {

using namespace Engine;

AndroidMetricaSender::AndroidMetricaSender(const World& world)
    : _analytics(world.Service<Analytics>()),
      _store(world.Service<Preferences>()),
      _key(DeploymentSettings::Of(world).analyticsKey) {}

void AndroidMetricaSender::Activate() const {
    // The first launch activates with false and later launches with true. Asking uses the answer
    // up, as IsFirstLaunch leaves its mark in the store.
    _analytics.Activate({.apiKey = _key, .firstActivationIsUpdate = !IsFirstLaunch()});
}

bool AndroidMetricaSender::IsFirstLaunch() const {
    constexpr const char* PrefsKey = "firstSession";
    if (_store.HasKey(PrefsKey)) {
        return false;
    }
    _store.SetInt(PrefsKey, 1);
    // Without this the mark might not outlast the run, and the next launch would count as the
    // first again.
    _store.Save();
    return true;
}

void AndroidMetricaSender::SendEvent(const std::string& eventName) const {
    _analytics.Report(_key, eventName, std::nullopt);
}

void AndroidMetricaSender::SendEvent(const std::string& eventName, const std::string& parameter) const {
    _analytics.Report(_key, eventName, parameter);
}

void AndroidMetricaSender::SendEventWithParam(const std::string& eventName,
                                              const IPlatform::Parameters& parameters) const {
    for (const auto& [key, value] : parameters) {
        // Pairs (a, 1) and (b, 2) make two reports of the same event, each with a JSON object of
        // one member.
        SendEvent(eventName, Data(Data::Object{{key, Data(value)}}).ToJson());
    }
}

}  // namespace Orvane::Platforms::Android
