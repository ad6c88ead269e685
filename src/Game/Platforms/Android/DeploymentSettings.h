#pragma once

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/World.h"

namespace Orvane::Platforms::Android {

/// What identifies this game to the publisher's services. Neither value is ever logged.
struct DeploymentSettings {
    std::string analyticsKey;
    std::string remoteConfigClientId;

    static DeploymentSettings Of(const Engine::World& world) {
        auto& assets = world.Service<Engine::Assets>();
        return Engine::FieldValue::OfFile("deployment.json", {&assets}).As<DeploymentSettings>();
    }

    void Describe(Engine::Fields& fields) {
        fields.Required("analyticsKey", analyticsKey);
        fields.Required("remoteConfigClientId", remoteConfigClientId);
    }
};

}  // namespace Orvane::Platforms::Android
