#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace Orvane::Engine {

/// The base of whatever a Ref can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { Expire(); }

protected:
    /// Makes every Ref to this object read as null from now on.
    void Expire() { *_alive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A weak reference that reads as null once its target is gone. Dereferencing a null one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _alive(target ? target->Referable::_alive : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    /// For an interface that is not itself Referable: it is there for as long as its implementer is.
    Ref(T* target, const Referable& implementer) : _target(target), _alive(implementer._alive) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* target = Get();
        if (!target) {
            throw std::logic_error("a reference was used after its target was destroyed, or before it was set");
        }
        return *target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace Orvane::Engine
