#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Services/AdNetwork.h"

namespace Orvane::Engine {

/// Starts the ad network. Until then no ad loads, and presenting one fails.
class AdManager : public Component {
public:
    void Initialize() const { Service<AdNetwork>().Initialize(); }
    Event<>& Initialized() const { return Service<AdNetwork>().Initialized; }
};

}  // namespace Orvane::Engine
