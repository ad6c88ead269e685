/*
 * Drives tweens from a clock: Start queues a state, and Update applies an eased fraction computed
 * from the time since its start, once any delay is over. A state that completes queues its next
 * step, and inactive states are removed after the pass. Handles share the state, so cancelling
 * only clears flags that Update sees later.
 */
#include "Engine/Tween/TweenScheduler.h"

#include <cmath>

namespace Orvane::Engine {
namespace {

/// Seconds. Sixty steps of 1/60 s must count as a second in spite of rounding.
constexpr double Tolerance = 1e-5;

}  // namespace

void TweenState::Cancel() {
    active = false;
    if (next) {
        next->Cancel();
    }
}

bool TweenHandle::IsActive() const {
    // Steps not yet started are already active, so a sequence reads as active until its last step
    // ends.
    for (const TweenState* step = _state.get(); step; step = step->next.get()) {
        if (step->active) {
            return true;
        }
    }
    return false;
}

void TweenHandle::Cancel() {
    if (const auto state = std::exchange(_state, nullptr)) {
        state->Cancel();
    }
}

Until TweenHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsActive(); });
}

TweenHandle TweenScheduler::Start(const std::shared_ptr<TweenState>& tween) {
    tween->startTime = _clock.Now(tween->base);
    _tweens.push_back(tween);
    if (tween->delay <= 0.0f) {
        tween->apply(0.0f);
    }
    return TweenHandle(tween);
}

void TweenScheduler::Update() {
    // By index: callbacks start more tweens.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (TweenState& tween = *_tweens[i]; tween.active) {
            Advance(tween);
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->active; });
}

void TweenScheduler::Advance(TweenState& tween) {
    if (!tween.target) {
        tween.Cancel();
        return;
    }
    const double elapsed = _clock.Now(tween.base) - tween.startTime - tween.delay;
    if (elapsed < -Tolerance) {
        return;
    }
    const bool yoyo = tween.loopType == LoopType::Yoyo;
    const double length = static_cast<double>(tween.duration) * tween.loops;
    // Forever is negative and would make length so, hence its own test. A duration of 0 skips this
    // branch and completes at once.
    if (tween.duration > 0.0f && (tween.loops == Forever || elapsed < length - Tolerance)) {
        const double progress = std::max(elapsed, 0.0) / tween.duration;
        const auto fraction = static_cast<float>(progress - std::floor(progress));
        // With duration 2, elapsed 2.5 gives progress 1.25 and fraction 0.25; a yoyo is then on
        // its way back, at 0.75.
        const bool backwards = yoyo && std::fmod(progress, 2.0) >= 1.0;
        tween.apply(Evaluate(tween.ease, backwards ? 1.0f - fraction : fraction));
        return;
    }

    tween.apply(yoyo && tween.loops % 2 == 0 ? 0.0f : 1.0f);
    // The setter may have cancelled the tween, and then neither the next step nor the callback
    // runs.
    if (!std::exchange(tween.active, false)) {
        return;
    }
    if (tween.next) {
        // The overrun is carried over: ending 0.05 s late starts the next step 0.05 s in the past,
        // so a sequence does not drift.
        tween.next->startTime = _clock.Now(tween.next->base) - (elapsed - length);
        _tweens.push_back(tween.next);
    }
    if (tween.onComplete) {
        std::exchange(tween.onComplete, nullptr)();
    }
}

}  // namespace Orvane::Engine
