/*
 * Creates the internet checker and registers it in the project's container, on phones only.
 */
#include "Game/DI/AndroidProjectInstaller.h"

#include "Engine/Services/Device.h"
#include "Game/Platforms/Android/InternetChecker.h"

namespace Orvane::DI {

using namespace Engine;
using Platforms::Android::InternetChecker;

void AndroidProjectInstaller::InstallBindings(Container& container) {
    if (!Service<Device>().IsPhone()) {
        return;
    }
    container.RegisterInstance(InternetChecker::Create(GetWorld()));
    // Initialising waits for the finished container, because the settings model is resolved from
    // it.
    container.OnBuilt([](Container& built) {
        built.Resolve<InternetChecker>().Initialize(built.Resolve<Settings::SettingsModel>());
    });
}

}  // namespace Orvane::DI
