#include "Engine/Scene/RoutineScheduler.h"

namespace Orvane::Engine {
namespace {

/// Seconds. Sixty steps of 1/60 s must count as a second in spite of rounding.
constexpr double Tolerance = 1e-5;

}  // namespace

RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>();
    state->clock = &_clock;
    state->owner = owner;
    state->innermost = routine._frame;
    state->innermost.promise().state = state.get();
    state->root.emplace(std::move(routine));
    _routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::StopAllOf(const void* owner) {
    for (const auto& state : _routines) {
        state->ended = state->ended || state->owner == owner;
    }
}

void RoutineScheduler::Update() {
    // By index: a routine may start others, which wait for the next frame.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (RoutineState& state = *_routines[i]; IsDue(state)) {
            Resume(state);
        }
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    std::erase_if(_routines, [](const auto& state) { return state->ended; });
}

bool RoutineScheduler::IsDue(RoutineState& state) const {
    if (state.ended || state.suspendedInFrame == _clock.Frame()) {
        return false;
    }
    if (state.deadline) {
        const double late = _clock.Now(state.base) - *state.deadline;
        // Waits shorter than a frame must not run up a debt that a later, longer one then pays.
        state.overshoot = std::min<double>(late, Clock::MaxStep);
        return late >= -Tolerance;
    }
    state.overshoot = 0.0;
    return !state.condition || state.condition();
}

void RoutineScheduler::Resume(RoutineState& state) const {
    state.deadline.reset();
    state.condition = nullptr;
    state.suspendedInFrame = _clock.Frame();
    state.innermost.resume();
    if (state.failure) {
        std::rethrow_exception(state.failure);
    }
}

}  // namespace Orvane::Engine
