#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

/// A service: the components of one kind that are active and enabled, in the order in which they became so.
template <class T>
struct ActiveList {
    std::vector<T*> all;
};

template <class... Types>
void AddActiveLists(Container& services) {
    (services.Emplace<ActiveList<Types>>(), ...);
}

/// The base of a component T that a system visits every frame without searching the tree.
template <class T, class Base = Component>
class Listed : public Base {
public:
    static const std::vector<T*>& AllActive(const World& world) { return world.Service<ActiveList<T>>().all; }

    void OnEnable() override { List().push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(List(), static_cast<T*>(this)); }

private:
    std::vector<T*>& List() const { return this->template Service<ActiveList<T>>().all; }
};

}  // namespace Orvane::Engine
