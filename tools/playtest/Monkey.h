#pragma once

#include "playtest/Hands.h"

namespace Orvane::Playtest {

/// Breaks into a playthrough now and then with a burst of random keys, taps and drags.
class Monkey {
public:
    Monkey(Session& session, Hands& hands, float seconds);

    /// Returns the game seconds that it took.
    double InterruptIfDue();

private:
    void ScheduleBurst();
    void DoAnything();
    void ClickAnyButton();
    Engine::Vec2 AnyPixel();

    Session& _session;
    Hands& _hands;
    double _secondsLeft;
    float _meanGap;
    double _nextBurst = 0.0;
};

}  // namespace Orvane::Playtest
