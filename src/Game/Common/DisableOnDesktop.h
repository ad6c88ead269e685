#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Platforms/IPlatform.h"

namespace Orvane::Common {

/// Switches its object off on desktop, before it wakes. For whatever needs the ad service.
class DisableOnDesktop : public Engine::Component {
public:
    void Inject(Engine::Container& container) override { container.Call(this, &DisableOnDesktop::Initialize); }

    void Initialize(const Platforms::IPlatform& platform) {
        if (platform.IsDesktop()) {
            Object().SetActive(false);
        }
    }
};

}  // namespace Orvane::Common
