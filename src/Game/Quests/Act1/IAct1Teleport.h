#pragma once

#include "Engine/Core/Event.h"

namespace Orvane::Quests {

class IAct1Teleport {
public:
    virtual ~IAct1Teleport() = default;

    virtual void SetActiveVfx(bool active) = 0;

    /// The player has walked in.
    Engine::Event<> Triggered;
};

}  // namespace Orvane::Quests
