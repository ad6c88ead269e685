#pragma once

#include <algorithm>
#include <cstdint>

namespace Orvane::Engine {

/// Scaled time stands still while the game is paused; real time does not. Both advance once a frame.
enum class TimeBase { Scaled, Real };

class Clock {
public:
    /// Seconds. A longer frame slows the game down instead of making it jump.
    static constexpr float MaxStep = 0.1f;

    void Advance(float realSeconds) {
        _realDelta = std::clamp(realSeconds, 0.0f, MaxStep);
        _delta = _realDelta * _timeScale;
        _realNow += _realDelta;
        _now += _delta;
        ++_frame;
    }

    double Now(TimeBase base = TimeBase::Scaled) const { return base == TimeBase::Scaled ? _now : _realNow; }
    float Delta(TimeBase base = TimeBase::Scaled) const { return base == TimeBase::Scaled ? _delta : _realDelta; }
    std::int64_t Frame() const { return _frame; }

    float TimeScale() const { return _timeScale; }
    /// Takes effect from the next frame.
    void SetTimeScale(float scale) { _timeScale = std::max(scale, 0.0f); }

private:
    double _now = 0.0;
    double _realNow = 0.0;
    float _delta = 0.0f;
    float _realDelta = 0.0f;
    float _timeScale = 1.0f;
    std::int64_t _frame = 0;
};

}  // namespace Orvane::Engine
