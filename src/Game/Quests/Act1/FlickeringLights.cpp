/*
 * Runs one loop that, between random pauses, picks lights and starts a short routine for each,
 * which changes the intensity, waits and puts it back. The loop and those routines share one
 * LightSettings record per light, whose isFlickering flag the loop checks before it chooses.
 * AddLight and RemoveLight keep _allLights and _lightSettings in step, and _isFlickeringEnabled
 * tells a waking routine whether it may still touch its light.
 */
#include "Game/Quests/Act1/FlickeringLights.h"

#include "Engine/Core/Gizmos.h"
#include "Engine/Core/Random.h"

#include <algorithm>

namespace Orvane::Quests {

using namespace Engine;

void FlickeringLights::Describe(Fields& fields) {
    fields.Optional("minFlickerDelay", _minFlickerDelay, 0.0f);
    fields.Optional("maxFlickerDelay", _maxFlickerDelay, 0.0f);
    fields.Optional("minIntensityMultiplier", _minIntensityMultiplier, 0.0f);
    fields.Optional("maxIntensityMultiplier", _maxIntensityMultiplier, 0.0f);
    fields.Optional("chanceToFlicker", _chanceToFlicker, 0.0f, 1.0f);
    fields.Optional("maxSimultaneousFlickers", _maxSimultaneousFlickers, 1, 100);
    fields.Optional("allLights", _allLights);
}

void FlickeringLights::Awake() {
    // The list is emptied first because AddLight refuses a light that _allLights already holds.
    // Adding the lights again creates their settings and drops empty and repeated entries.
    for (const auto& light : std::exchange(_allLights, {})) {
        AddLight(light);
    }
}

void FlickeringLights::DrawGizmos(Gizmos& gizmos) const {
    for (const auto& light : _allLights) {
        if (light) {
            gizmos.Line(Object().Position(), light->Object().Position(), Gizmos::Yellow);
            gizmos.WireSphere(light->Object().Position(), 0.3f, Gizmos::Yellow);
        }
    }
}

void FlickeringLights::StartFlickering() {
    if (!std::exchange(_isFlickeringEnabled, true)) {
        _flickerRoutine = StartRoutine(FlickerRoutine());
    }
}

void FlickeringLights::StopFlickering() {
    if (!std::exchange(_isFlickeringEnabled, false)) {
        return;
    }
    // The handle covers the loop, not the flickers that it started. One of those that wakes while
    // the flag is off leaves the intensity set below alone.
    _flickerRoutine.Stop();
    for (const auto& settings : _lightSettings) {
        if (settings->light) {
            settings->light->SetIntensity(settings->baseIntensity);
            settings->isFlickering = false;
        }
    }
}

void FlickeringLights::AddLight(const Ref<Light>& light) {
    if (light && std::ranges::find(_allLights, light) == _allLights.end()) {
        _allLights.push_back(light);
        _lightSettings.push_back(std::make_shared<LightSettings>(LightSettings{light, light->Intensity()}));
    }
}

void FlickeringLights::RemoveLight(const Ref<Light>& light) {
    std::erase(_allLights, light);
    std::erase_if(_lightSettings, [&](const auto& settings) { return settings->light == light; });
}

Routine FlickeringLights::FlickerRoutine() {
    auto& random = Service<Random>();
    while (_isFlickeringEnabled) {
        // The upper bound is exclusive, as the index drawn below also relies on, hence the + 1: a
        // maximum of 3 gives 1, 2 or 3.
        const int wanted = random.Range(1, _maxSimultaneousFlickers + 1);
        auto candidates = _lightSettings;
        std::erase_if(candidates, [](const auto& settings) { return settings->isFlickering || !settings->light; });
        // There are at most as many attempts as candidates, and an attempt removes at most one, so
        // the draw below is never from an empty list. An attempt may also fail: 3 attempts at a
        // chance of 0.3 start 0.9 flickers on average.
        for (int attempts = std::min(wanted, static_cast<int>(candidates.size())); attempts > 0; --attempts) {
            if (random.Value() <= _chanceToFlicker) {
                const auto chosen = candidates.begin() + random.Range(0, static_cast<int>(candidates.size()));
                StartRoutine(FlickerLight(*chosen));
                candidates.erase(chosen);
            }
        }
        co_await RandomDelay();
    }
}

Routine FlickeringLights::FlickerLight(std::shared_ptr<LightSettings> settings) {
    settings->isFlickering = true;
    const float before = settings->light->Intensity();
    settings->light->SetIntensity(settings->baseIntensity *
                                  Service<Random>().Range(_minIntensityMultiplier, _maxIntensityMultiplier));
    co_await RandomDelay();
    // The light is tested again because it may have gone during the wait.
    if (_isFlickeringEnabled && settings->light) {
        settings->light->SetIntensity(before);
    }
    settings->isFlickering = false;
}

Seconds FlickeringLights::RandomDelay() const {
    return Seconds(Service<Random>().Range(_minFlickerDelay, _maxFlickerDelay));
}

}  // namespace Orvane::Quests
