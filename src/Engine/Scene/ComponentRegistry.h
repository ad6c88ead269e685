#pragma once

#include "Engine/Core/TypeName.h"

#include <map>
#include <memory>
#include <string_view>

namespace Orvane::Engine {

class Component;

/// The components that authored data may name, each by the name of its class.
class ComponentRegistry {
public:
    template <class... Types>
    void Add() {
        (_factories.emplace(TypeName<Types>(), &Make<Types>), ...);
    }

    /// Null for a name that is not registered.
    std::unique_ptr<Component> Create(std::string_view name) const;

private:
    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }

    std::map<std::string_view, std::unique_ptr<Component> (*)()> _factories;
};

}  // namespace Orvane::Engine
