/*
 * Picks the platform by device: anything that is not a phone gets the desktop one, and a phone
 * gets the Android one with its ads component.
 */
#include "Game/Platforms/PlatformFactory.h"

#include "Game/Platforms/Android/AndroidPlatform.h"
#include "Game/Platforms/DesktopPlatform.h"

namespace Orvane::Platforms::PlatformFactory {

using namespace Engine;

std::unique_ptr<IPlatform> CreatePlatform(Container& container) {
    const auto& device = container.Resolve<Device>();
    if (!device.IsPhone()) {
        return std::make_unique<DesktopPlatform>(container.Resolve<Preferences>(), device);
    }
    auto& world = container.Resolve<World>();
    auto& casAds = world.Instantiate(Template<Android::CasAds>{"templates/phone/CAS.json"});
    // The platform refers to this component for its whole life, so a scene load must not destroy
    // it.
    world.KeepAcrossLoads(casAds.Object());
    return std::make_unique<Android::AndroidPlatform>(casAds);
}

}  // namespace Orvane::Platforms::PlatformFactory
