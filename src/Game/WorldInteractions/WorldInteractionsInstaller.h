/*
 * Creates a scene object carrying the click handler while bindings are installed, and registers
 * that component as an instance in the container.
 */
#pragma once

#include "Game/WorldInteractions/ClickDetection/ClickHandler.h"

namespace Orvane::WorldInteractions {

class WorldInteractionsInstaller : public Engine::Component {
public:
    void InstallBindings(Engine::Container& container) override {
        container.RegisterInstance(
            GetWorld().CreateObject("ClickHandler").AddComponent<ClickDetection::ClickHandler>());
    }
};

}  // namespace Orvane::WorldInteractions
