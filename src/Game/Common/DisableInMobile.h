/*
 * Asks the injected platform one question, whether it is desktop, and deactivates the object on
 * whatever answers no.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Platforms/IPlatform.h"

namespace Orvane::Common {

/// Switches its object off on phones.
class DisableInMobile : public Engine::Component {
public:
    void Inject(Engine::Container& container) override { container.Call(this, &DisableInMobile::Initialize); }

    void Initialize(const Platforms::IPlatform& platform) {
        if (!platform.IsDesktop()) {
            Object().SetActive(false);
        }
    }
};

}  // namespace Orvane::Common
