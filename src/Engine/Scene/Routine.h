#pragma once

#include "Engine/Core/Clock.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Orvane::Engine {

struct RoutineState;

/// A coroutine that a component runs over several frames (Component::StartRoutine). It may await what is declared
/// below, a TweenHandle, or another Routine. It takes its parameters by value and is never a capturing lambda.
///
/// A routine that is stopped from inside itself runs on to its next co_await and ends there.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        static std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() const;

        RoutineState* state = nullptr;
        Frame caller;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    static bool await_ready() { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() {}

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineState> _state;
};

struct NextFrame : std::suspend_always {};

/// Waits at least until the next frame. When it directly follows another timed wait, it is shortened by the time that
/// one overran, so that a chain of waits does not drift.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(float duration, TimeBase base = TimeBase::Scaled) : _duration(duration), _base(base) {}
    void await_suspend(Routine::Frame frame) const;

private:
    float _duration;
    TimeBase _base;
};

inline Seconds RealSeconds(float duration) { return Seconds(duration, TimeBase::Real); }

/// Goes straight on when the condition holds, and otherwise tests it once a frame.
class Until : public std::suspend_always {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool await_suspend(Routine::Frame frame);

private:
    std::function<bool()> _condition;
};

/// Takes no time, and gives the routine its own handle: for one whose first step calls something that may stop it.
class OwnHandle : public std::suspend_always {
public:
    bool await_suspend(Routine::Frame frame);
    RoutineHandle await_resume() const { return _handle; }

private:
    RoutineHandle _handle;
};

/// Takes no time, but ends the routine here if it has been stopped. Await it after a callback that may do that.
struct EndIfStopped : std::suspend_always {
    static bool await_suspend(Routine::Frame frame);
};

}  // namespace Orvane::Engine
