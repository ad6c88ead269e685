/*
 * Makes a component from its class name through the factory that Add stored under it.
 */
#include "Engine/Scene/ComponentRegistry.h"

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    const auto factory = _factories.find(name);
    return factory == _factories.end() ? nullptr : factory->second();
}

}  // namespace Orvane::Engine
