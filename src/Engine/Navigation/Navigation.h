#pragma once

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavigationAgent.h"

namespace Orvane::Engine {

/// The scene's navigation mesh and the enabled agents on it.
struct Navigation {
    std::unique_ptr<NavMesh> mesh;
    std::vector<NavigationAgent*> agents;

    void Update(float deltaTime) const {
        if (mesh) {
            for (NavigationAgent* agent : agents) {
                agent->Walk(*mesh, deltaTime);
            }
        }
    }
};

}  // namespace Orvane::Engine
