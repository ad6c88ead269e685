#pragma once

#include "Engine/Scene/World.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Services/Preferences.h"
#include "Game/Platforms/IPlatform.h"

namespace Orvane::Platforms::Android {

/// Reports to the analytics service under the deployment's key. The platform holds the one that the game reports
/// through and lends it to the ads; analytics is activated by another before the platform exists.
class AndroidMetricaSender {
public:
    explicit AndroidMetricaSender(const Engine::World& world);

    /// Once, before the first scene.
    void Activate() const;

    void SendEvent(const std::string& eventName) const;
    void SendEvent(const std::string& eventName, const std::string& parameter) const;
    /// One report for each pair, so none without any.
    void SendEventWithParam(const std::string& eventName, const IPlatform::Parameters& parameters) const;

private:
    /// True only the first time that it is ever asked.
    bool IsFirstLaunch() const;

    Engine::Analytics& _analytics;
    Engine::Preferences& _store;
    std::string _key;
};

}  // namespace Orvane::Platforms::Android
