#pragma once

#include "Engine/Rendering/Light.h"

namespace Orvane::Quests {

/// Makes some lights flicker at random while the power fails.
class FlickeringLights : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;
    void DrawGizmos(Engine::Gizmos& gizmos) const override;

    void StartFlickering();
    /// Puts every light back to the intensity that it had when it was added.
    void StopFlickering();
    void AddLight(const Engine::Ref<Engine::Light>& light);
    void RemoveLight(const Engine::Ref<Engine::Light>& light);

private:
    struct LightSettings {
        Engine::Ref<Engine::Light> light;
        float baseIntensity = 0.0f;
        bool isFlickering = false;
    };

    Engine::Routine FlickerRoutine();
    Engine::Routine FlickerLight(std::shared_ptr<LightSettings> settings);
    Engine::Seconds RandomDelay() const;

    float _minFlickerDelay = 0.05f;  ///< Seconds.
    float _maxFlickerDelay = 0.2f;
    float _minIntensityMultiplier = 0.2f;
    float _maxIntensityMultiplier = 1.2f;  ///< Much above 1 a flicker becomes a flash.
    float _chanceToFlicker = 0.3f;
    int _maxSimultaneousFlickers = 3;
    std::vector<Engine::Ref<Engine::Light>> _allLights;

    /// Shared with the flickers under way, which may outlast RemoveLight.
    std::vector<std::shared_ptr<LightSettings>> _lightSettings;
    Engine::RoutineHandle _flickerRoutine;
    bool _isFlickeringEnabled = false;
};

}  // namespace Orvane::Quests
