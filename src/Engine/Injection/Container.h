#pragma once

#include "Engine/Core/TypeName.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Orvane::Engine {

/// A scope of singletons, found by type. What a scope lacks it asks its parent for.
class Container {
public:
    explicit Container(Container* parent = nullptr) : _parent(parent) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    /// Destroys what it owns, the last made first.
    ~Container();

    /// Registers an object that something else owns and keeps alive, such as a component of the scope's scene.
    template <class T>
    void RegisterInstance(T& instance) {
        Add(typeid(T), TypeName<T>(), {&instance, nullptr});
    }

    /// Makes an object now, owns it and registers it.
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        T* instance = Own(std::make_unique<T>(std::forward<Args>(args)...));
        RegisterInstance(*instance);
        return *instance;
    }

    /// The factory runs at the first request and is given the container that made it. It returns a unique_ptr for
    /// this scope to own, or a reference to something owned elsewhere.
    template <class T, class Factory>
    void RegisterFactory(Factory factory) {
        if constexpr (std::is_reference_v<std::invoke_result_t<Factory&, Container&>>) {
            Add(typeid(T), TypeName<T>(),
                {nullptr, [factory](Container& requester) -> void* { return static_cast<T*>(&factory(requester)); }});
        } else {
            Add(typeid(T), TypeName<T>(),
                {nullptr, [this, factory](Container& requester) -> void* { return Own<T>(factory(requester)); }});
        }
    }

    /// T is constructed at the first request, from these dependencies as the requesting container resolves them.
    template <class T, class... Dependencies>
    void RegisterType() {
        RegisterFactory<T>([]([[maybe_unused]] Container& requester) {
            // Braces resolve the dependencies in the order listed.
            return std::unique_ptr<T>(new T{requester.Resolve<Dependencies>()...});
        });
    }

    /// The callback runs once every installer of this scope has had its turn.
    void OnBuilt(std::function<void(Container&)> callback) { _builtCallbacks.push_back(std::move(callback)); }
    void Build();

    template <class T>
    bool Has() const {
        return Has(typeid(T));
    }

    /// Throws ContentError naming the type when no scope has it.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Resolve(typeid(T), TypeName<T>(), *this));
    }

    /// Calls a method with each of its parameters resolved.
    template <class Target, class Owner, class... Dependencies>
    void Call(Target* target, void (Owner::*method)(Dependencies&...)) {
        std::apply([&](auto&... dependencies) { (target->*method)(dependencies...); },
                   std::tuple<Dependencies&...>{Resolve<std::remove_const_t<Dependencies>>()...});
    }

private:
    struct Registration {
        void* instance = nullptr;
        std::function<void*(Container&)> factory;
        bool isBeingMade = false;
    };

    template <class T>
    T* Own(std::unique_ptr<T> instance) {
        T* pointer = instance.get();
        _owned.emplace_back(std::move(instance));
        return pointer;
    }

    void Add(std::type_index type, std::string_view name, Registration registration);
    bool Has(std::type_index type) const;
    void* Resolve(std::type_index type, std::string_view name, Container& requester);

    Container* _parent;
    std::unordered_map<std::type_index, Registration> _registrations;
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<std::function<void(Container&)>> _builtCallbacks;
};

}  // namespace Orvane::Engine
