#pragma once

#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

/// Authors a scene's RenderSettings. They hold from the moment it is read, so any other component may change them.
class Atmosphere : public Component {
public:
    void Describe(Fields& fields) override {
        auto& settings = Service<RenderSettings>();
        fields.Optional("fog", settings.fog);
        fields.Optional("fogColor", settings.fogColor);
        fields.Optional("fogDensity", settings.fogDensity, 0.0f);
        fields.Optional("ambientIntensity", settings.ambientIntensity, 0.0f);
        fields.Optional("background", settings.background);
    }
};

}  // namespace Orvane::Engine
