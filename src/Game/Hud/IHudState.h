#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Hud/HudScreenState.h"

#include <typeinfo>

namespace Orvane::Hud {

/// One visit to a state of the HUD. It is destroyed by the switch that leaves it, which may be one that it calls.
class IHudState {
public:
    virtual ~IHudState() = default;

    virtual HudScreenState State() const = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    /// Its view of exactly that class, or null.
    virtual Engine::Component* FindView(const std::type_info& type) const = 0;

    template <class T>
    T* GetView() const {
        return static_cast<T*>(FindView(typeid(T)));
    }
};

}  // namespace Orvane::Hud
