#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

/// Builds the scene's navigation mesh when it wakes. Its object stands on the floor that agents are to walk on.
class NavigationSurface : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

private:
    float _agentRadius = 0.25f;
};

}  // namespace Orvane::Engine
