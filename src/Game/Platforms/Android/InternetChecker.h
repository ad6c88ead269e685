#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Settings/SettingsModel.h"

namespace Orvane::Platforms::Android {

/// Covers the screen for as long as the device has no network.
class InternetChecker : public Engine::Component {
public:
    /// The new checker is kept across scene loads.
    static InternetChecker& Create(Engine::World& world);

    void Describe(Engine::Fields& fields) override { fields.Optional("noInternetPanel", _noInternetPanel); }
    void Initialize(Settings::SettingsModel& settings) const;
    void Start() override { StartRoutine(CheckRoutine()); }

    bool IsInternet() const;

private:
    Engine::Routine CheckRoutine();

    Engine::Ref<Engine::SceneObject> _noInternetPanel;
};

}  // namespace Orvane::Platforms::Android
