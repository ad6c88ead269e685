#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Tween/Ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace Orvane::Engine {

enum class LoopType { Restart, Yoyo };

/// As a number of loops.
inline constexpr int Forever = -1;

/// A tween with the type of its value erased.
struct TweenState {
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::Linear;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    TimeBase base = TimeBase::Scaled;
    std::function<void()> onComplete;

    Ref<Referable> target;
    std::function<void(float easedFraction)> apply;
    double startTime = 0.0;
    bool active = true;
    /// The next step of a sequence, started when this one completes.
    std::shared_ptr<TweenState> next;

    void Cancel();
};

/// Dropping the handle leaves the tween running. The handle of a sequence stands for all its steps.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    bool IsActive() const;
    /// Leaves the value where it is and calls the cancel callback. Does nothing once the tween has ended.
    void Cancel();

    /// Waits until the tween has completed or is cancelled.
    Until operator co_await() const;

private:
    std::shared_ptr<TweenState> _state;
};

/// Advances the tweens in the order in which they were started, so the latest one on a value has the last word.
class TweenScheduler {
public:
    explicit TweenScheduler(const Clock& clock) : _clock(clock) {}

    TweenHandle Start(const std::shared_ptr<TweenState>& tween);
    void Update();

private:
    void Advance(TweenState& tween);

    const Clock& _clock;
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace Orvane::Engine
