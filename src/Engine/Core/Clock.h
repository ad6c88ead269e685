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
        _delta = _realDelta * TimeScale();
        _realNow += _realDelta;
        _now += _delta;
        ++_frame;
    }

    double Now(TimeBase base = TimeBase::Scaled) const { return base == TimeBase::Scaled ? _now : _realNow; }
    float Delta(TimeBase base = TimeBase::Scaled) const { return base == TimeBase::Scaled ? _delta : _realDelta; }
    std::int64_t Frame() const { return _frame; }

    /// The one in force: 0 while time is held.
    float TimeScale() const { return _holds > 0 ? 0.0f : _timeScale; }
    /// Takes effect from the next frame. While time is held, it is kept for when the hold ends.
    void SetTimeScale(float scale) { _timeScale = std::max(scale, 0.0f); }

    /// Stops scaled time for something over the game that does not own the scale, such as an ad, while whoever owns
    /// it goes on setting it. Holds nest; each ends with one release.
    void HoldTime() { ++_holds; }
    void ReleaseTime() { _holds = std::max(_holds - 1, 0); }

private:
    double _now = 0.0;
    double _realNow = 0.0;
    float _delta = 0.0f;
    float _realDelta = 0.0f;
    float _timeScale = 1.0f;
    int _holds = 0;
    std::int64_t _frame = 0;
};

}  // namespace Orvane::Engine
