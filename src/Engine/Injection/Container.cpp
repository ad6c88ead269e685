/*
 * Keeps one scope's registrations by type and makes their objects on demand. A request climbs from
 * scope to scope until a registration is found, then returns the stored instance or runs its
 * factory, whose own requests start again from the first requester.
 */
#include "Engine/Injection/Container.h"

#include "Engine/Core/ContentError.h"

#include <utility>

namespace Orvane::Engine {

Container::~Container() {
    while (!_owned.empty()) {
        // A vector's own destructor promises no order, while this lets an object still use earlier
        // ones as it dies.
        _owned.pop_back();
    }
}

void Container::Build() {
    for (const auto& callback : std::exchange(_builtCallbacks, {})) {
        callback(*this);
    }
}

void Container::Add(std::type_index type, std::string_view name, Registration registration) {
    if (!_registrations.emplace(type, std::move(registration)).second) {
        throw ContentError("{} is registered twice in one scope", name);
    }
}

bool Container::Has(std::type_index type) const {
    return _registrations.contains(type) || (_parent && _parent->Has(type));
}

void* Container::Resolve(std::type_index type, std::string_view name, Container& requester) {
    const auto found = _registrations.find(type);
    if (found == _registrations.end()) {
        if (!_parent) {
            throw ContentError("cannot resolve {}: no installer registers it", name);
        }
        return _parent->Resolve(type, name, requester);
    }
    Registration& registration = found->second;
    if (!registration.instance) {
        // Set before the factory runs, so A needing B needing A meets its own mark instead of
        // recursing without end.
        if (std::exchange(registration.isBeingMade, true)) {
            throw ContentError("cannot resolve {}: it depends on itself", name);
        }
        try {
            registration.instance = registration.factory(requester);
        } catch (const ContentError&) {
            registration.isBeingMade = false;
            throw;
        }
    }
    return registration.instance;
}

}  // namespace Orvane::Engine
