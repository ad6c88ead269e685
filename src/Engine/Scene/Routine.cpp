/*
 * Links nested coroutines into one chain that shares a RoutineState. Awaiting a Routine makes it
 * the innermost frame, the one that the scheduler resumes, and finishing gives that place back to
 * its caller. Stopping only sets `ended`; the scheduler frees the frames later, when it sweeps.
 */
#include "Engine/Scene/Routine.h"

#include "Engine/Scene/RoutineScheduler.h"

namespace Orvane::Engine {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    if (!promise.caller || promise.state->ended) {
        promise.state->ended = true;
        return std::noop_coroutine();
    }
    promise.state->innermost = promise.caller;
    return promise.caller;
}

void Routine::promise_type::unhandled_exception() const {
    // Kept for the scheduler to rethrow. With `ended` set, a routine that awaits this one is not
    // resumed and cannot catch it.
    state->failure = std::current_exception();
    state->ended = true;
}

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    RoutineState* state = caller.promise().state;
    if (state->ended) {
        return std::noop_coroutine();
    }
    _frame.promise().state = state;
    _frame.promise().caller = caller;
    state->innermost = _frame;
    return _frame;
}

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->ended;
}

void RoutineHandle::Stop() {
    if (const auto state = std::exchange(_state, {}).lock()) {
        state->ended = true;
    }
}

void Seconds::await_suspend(Routine::Frame frame) const {
    RoutineState& state = *frame.promise().state;
    // A wait of 0.5 s due at 10.0 but resumed at 10.01 leaves an overshoot of 0.01, so a second
    // such wait ends at 10.5, not 10.51.
    state.deadline = state.clock->Now(_base) + _duration - (state.base == _base ? state.overshoot : 0.0);
    state.base = _base;
}

bool Until::await_suspend(Routine::Frame frame) {
    RoutineState& state = *frame.promise().state;
    if (!state.ended && _condition()) {
        return false;
    }
    state.condition = std::move(_condition);
    return true;
}

bool OwnHandle::await_suspend(Routine::Frame frame) {
    _handle = RoutineHandle(frame.promise().state->weak_from_this());
    return false;
}

bool EndIfStopped::await_suspend(Routine::Frame frame) { return frame.promise().state->ended; }

}  // namespace Orvane::Engine
