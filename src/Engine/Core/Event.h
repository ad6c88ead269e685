#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Orvane::Engine {

/// Keeps a handler subscribed until it is dropped, reset or assigned over. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    struct Link {
        bool connected = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : _link(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    ~Subscription() { Reset(); }

    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _link = std::move(other._link);
        }
        return *this;
    }

    void Reset() {
        if (const auto link = std::exchange(_link, {}).lock()) {
            link->connected = false;
        }
    }

    bool IsActive() const { return !_link.expired(); }

private:
    std::weak_ptr<Link> _link;
};

/// Subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { _all.push_back(std::move(subscription)); }
    void Reset() { _all.clear(); }

private:
    std::vector<Subscription> _all;
};

/// Calls its handlers in the order subscribed. A handler may subscribe (taking effect from the next raise),
/// unsubscribe, raise again, or destroy the event.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(const Event&) = delete;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    Subscription Subscribe(std::function<void(Args...)> handler) {
        std::erase_if(_slots, [](const auto& slot) { return !slot->connected; });
        const auto& slot = _slots.emplace_back(std::make_shared<Slot>());
        slot->handler = std::move(handler);
        return Subscription(slot);
    }

    template <class T, class Method>
    Subscription Subscribe(T* listener, Method method) {
        return Subscribe([listener, method](Args... args) { (listener->*method)(args...); });
    }

    void Raise(Args... args) const {
        const auto slots = _slots;
        for (const auto& slot : slots) {
            if (slot->connected) {
                slot->handler(args...);
            }
        }
    }

private:
    struct Slot : Subscription::Link {
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace Orvane::Engine
