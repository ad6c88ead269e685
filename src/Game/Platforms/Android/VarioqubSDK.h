#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Platforms::Android {

/// Starts remote configuration with the values of an earlier run, and keeps them fresh.
class VarioqubSDK : public Engine::Component {
public:
    void Awake() override;

private:
    Engine::Routine RepeatFetch();
};

}  // namespace Orvane::Platforms::Android
