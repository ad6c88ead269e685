#pragma once

#include "playtest/Hands.h"

namespace Orvane::Playtest {

/// Turns the radio's dial upwards. It cannot overshoot: the panel closes on the right frequency.
class Tuner {
public:
    Tuner(Session& session, Hands& hands) : _session(session), _hands(hands) {}

    /// Does the next small thing. False when the radio's panel is not up.
    bool Play();

private:
    Session& _session;
    Hands& _hands;
};

}  // namespace Orvane::Playtest
