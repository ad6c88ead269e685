/*
 * Lets a quest treat several teleporters as one: a trigger from any of them is raised again as
 * this object's own, and the effects are switched on all together.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Quests/Act1/IAct1Teleport.h"

namespace Orvane::Quests {

/// All of a level's teleporters as one.
class Act1CompositeTeleport : public IAct1Teleport {
public:
    explicit Act1CompositeTeleport(std::vector<Engine::Ref<IAct1Teleport>> teleports)
        : _teleports(std::move(teleports)) {
        for (const auto& teleport : _teleports) {
            // The handler holds this object's address, so the composite must not be moved once
            // built.
            _subscriptions += teleport->Triggered.Subscribe([this] { Triggered.Raise(); });
        }
    }

    void SetActiveVfx(bool active) override {
        for (const auto& teleport : _teleports) {
            teleport->SetActiveVfx(active);
        }
    }

private:
    std::vector<Engine::Ref<IAct1Teleport>> _teleports;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Orvane::Quests
