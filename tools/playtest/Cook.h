#pragma once

#include "playtest/Hands.h"

namespace Orvane::Playtest {

/// Slices the vegetable on the cutting board.
class Cook {
public:
    Cook(Session& session, Hands& hands) : _session(session), _hands(hands) {}

    /// One swipe across the longest piece. False when the board is not waiting for one.
    bool Play();

private:
    Session& _session;
    Hands& _hands;
};

}  // namespace Orvane::Playtest
