#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/TweenScheduler.h"

namespace Orvane::Engine {

/// Describes how a float, a vector or a rotation changes over time; Bind starts it.
///
///     _fade = Tween(0.0f, 1.0f, 0.4f).WithEase(Ease::OutQuad).Bind(_light, &Light::SetIntensity);
///
/// Without a delay the first value is applied inside Bind; during a delay nothing is.
template <class T>
class [[nodiscard]] Tween {
public:
    Tween(T from, T to, float duration) : _from(from), _to(to) { _state.duration = duration; }

    Tween& WithEase(Ease ease) {
        _state.ease = ease;
        return *this;
    }

    Tween& WithDelay(float seconds) {
        _state.delay = seconds;
        return *this;
    }

    Tween& WithLoops(int count, LoopType type = LoopType::Restart) {
        _state.loops = count;
        _state.loopType = type;
        return *this;
    }

    Tween& InRealTime() {
        _state.base = TimeBase::Real;
        return *this;
    }

    /// The target is alive when this is called. Anything else that it uses should be held by a Ref.
    Tween& OnComplete(std::function<void()> callback) {
        _state.onComplete = std::move(callback);
        return *this;
    }

    /// The target is a component or a scene object, by pointer or Ref; the tween cancels itself when that dies.
    /// The setter is one of the target's methods, or a function of the value.
    template <class Target, class Setter>
    TweenHandle Bind(const Target& target, Setter setter) const {
        return target->GetWorld().template Service<TweenScheduler>().Start(Prepare(*target, std::move(setter)));
    }

private:
    friend class Sequence;

    template <class Target, class Setter>
    std::shared_ptr<TweenState> Prepare(Target& target, Setter setter) const {
        auto state = std::make_shared<TweenState>(_state);
        state->target = &target;
        if constexpr (std::is_member_function_pointer_v<Setter>) {
            state->apply = [from = _from, to = _to, &target, setter](float fraction) {
                (target.*setter)(Blend(from, to, fraction));
            };
        } else {
            state->apply = [from = _from, to = _to, setter = std::move(setter)](float fraction) {
                setter(Blend(from, to, fraction));
            };
        }
        return state;
    }

    static T Blend(const T& from, const T& to, float fraction) {
        if constexpr (std::same_as<T, Quat>) {
            return glm::slerp(from, to, fraction);
        } else {
            return from * (1.0f - fraction) + to * fraction;
        }
    }

    T _from;
    T _to;
    TweenState _state;
};

/// Tweens that run one after another. A pause between two is the later one's delay.
class [[nodiscard]] Sequence {
public:
    template <class T, class Target, class Setter>
    Sequence& Append(const Tween<T>& tween, const Target& target, Setter setter) {
        _scheduler = &target->GetWorld().template Service<TweenScheduler>();
        auto step = tween.Prepare(*target, std::move(setter));
        (_last ? _last->next : _first) = step;
        _last = std::move(step);
        return *this;
    }

    TweenHandle Run() { return _scheduler->Start(_first); }

private:
    TweenScheduler* _scheduler = nullptr;
    std::shared_ptr<TweenState> _first;
    std::shared_ptr<TweenState> _last;
};

/// Tweens that are cancelled together.
class TweenGroup {
public:
    void operator+=(TweenHandle handle) { _handles.push_back(std::move(handle)); }

    void Cancel() {
        for (std::size_t i = 0; i < _handles.size(); ++i) {  // NOLINT(modernize-loop-convert): callbacks may add
            _handles[i].Cancel();
        }
        _handles.clear();
    }

private:
    std::vector<TweenHandle> _handles;
};

}  // namespace Orvane::Engine
