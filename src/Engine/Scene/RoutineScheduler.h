#pragma once

#include "Engine/Scene/Routine.h"

#include <optional>
#include <vector>

namespace Orvane::Engine {

/// One started routine, with all the routines that it is waiting in.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    const Clock* clock = nullptr;
    const void* owner = nullptr;
    std::optional<Routine> root;
    Routine::Frame innermost;
    bool ended = false;
    std::exception_ptr failure;

    std::int64_t suspendedInFrame = 0;
    std::function<bool()> condition;
    std::optional<double> deadline;
    TimeBase base = TimeBase::Scaled;
    double overshoot = 0.0;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : _clock(clock) {}

    RoutineHandle Start(const void* owner, Routine routine);
    void StopAllOf(const void* owner);
    void Update();
    /// Frees the routines that have ended. Never call it from inside one.
    void Sweep();

private:
    bool IsDue(RoutineState& state) const;
    void Resume(RoutineState& state) const;

    const Clock& _clock;
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

}  // namespace Orvane::Engine
