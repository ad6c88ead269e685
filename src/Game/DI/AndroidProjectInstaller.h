#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::DI {

/// Adds the no-internet overlay to the project's scope. On desktop it does nothing.
class AndroidProjectInstaller : public Engine::Component {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Orvane::DI
