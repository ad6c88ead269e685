#pragma once

#include "Engine/Scene/Component.h"

#include <algorithm>
#include <deque>

namespace Orvane::Common {

/// Recycles instances of one template. The idle ones wait, inactive, under the container.
template <class T>
class ObjectPool {
public:
    ObjectPool(Engine::Template<T> source, Engine::SceneObject& container)
        : _template(std::move(source)), _container(container) {}

    /// How many are idle.
    int Count() const { return static_cast<int>(_pool.size()); }

    /// The one that has been idle longest, or else a new one.
    T& Get() {
        if (_pool.empty()) {
            return Create();
        }
        T& instance = *_pool.front();
        _pool.pop_front();
        instance.Object().SetActive(true);
        return instance;
    }

    /// Does not look for duplicates: a caller that may return an instance twice asks PeekObject first.
    void Put(T& instance) {
        instance.Object().SetActive(false);
        instance.Object().SetParent(_container.Get());
        instance.Object().SetLocalPosition(Engine::Zero);
        _pool.emplace_back(instance);
    }

    /// Whether it is idle here.
    bool PeekObject(const T& instance) const {
        return std::ranges::find(_pool, &instance, &Engine::Ref<T>::Get) != _pool.end();
    }

    void InstantiateInPoolNewObject() { Put(Create()); }

private:
    T& Create() const { return _container->GetWorld().Instantiate(_template, {_container.Get()}); }

    std::deque<Engine::Ref<T>> _pool;
    Engine::Template<T> _template;
    Engine::Ref<Engine::SceneObject> _container;
};

}  // namespace Orvane::Common
