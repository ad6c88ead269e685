/*
 * Polls the device's network state and shows or hides a panel to match. Create builds the checker
 * from its template, Initialize translates its labels, and Start sets the endless check going. A
 * change is noticed at the next check, so the panel can lag behind the network by about one
 * interval.
 */
#include "Game/Platforms/Android/InternetChecker.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Device.h"
#include "Game/Settings/LocalizedLabels.h"

namespace Orvane::Platforms::Android {

using namespace Engine;

InternetChecker& InternetChecker::Create(World& world) {
    auto& checker = world.Instantiate(Template<InternetChecker>{"templates/phone/ethernet-canvas.json"});
    world.KeepAcrossLoads(checker.Object());
    return checker;
}

void InternetChecker::Initialize(Settings::SettingsModel& settings) const {
    Settings::InitializeTranslations(Object(), settings);
    Log::Info("Internet Checker Initialized");
}

bool InternetChecker::IsInternet() const { return Service<Device>().Network() != Reachability::NotReachable; }

Routine InternetChecker::CheckRoutine() {
    constexpr float CheckInterval = 2.0f;  // Seconds.
    while (true) {
        if (_noInternetPanel) {
            _noInternetPanel->SetActive(!IsInternet());
        }
        // The panel covers the pause menu too, so it has to be able to lift while time stands still.
        const bool isCovered = _noInternetPanel && _noInternetPanel->IsActiveSelf();
        // With the time scale at zero a scaled wait would not end, and the panel would stay up
        // after the network returned.
        co_await Seconds(CheckInterval, isCovered ? TimeBase::Real : TimeBase::Scaled);
    }
}

}  // namespace Orvane::Platforms::Android
