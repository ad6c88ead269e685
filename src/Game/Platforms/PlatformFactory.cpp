#include "Game/Platforms/PlatformFactory.h"

#include "Game/Platforms/DesktopPlatform.h"

namespace Orvane::Platforms::PlatformFactory {

using namespace Engine;

namespace {

class TouchPlatform : public DesktopPlatform {
public:
    using DesktopPlatform::DesktopPlatform;

    bool IsDesktop() const override { return false; }
};

}  // namespace

std::unique_ptr<IPlatform> CreatePlatform(Container& container) {
    auto& store = container.Resolve<Preferences>();
    const auto& device = container.Resolve<Device>();
    if (device.IsPhone()) {
        return std::make_unique<TouchPlatform>(store, device);
    }
    return std::make_unique<DesktopPlatform>(store, device);
}

}  // namespace Orvane::Platforms::PlatformFactory
