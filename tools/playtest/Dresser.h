#pragma once

#include "playtest/Hands.h"

namespace Orvane::Playtest {

/// Goes through the wardrobe whenever it is open. In each tab it browses to the end, and on the way unlocks the first
/// locked cloth, or else puts on the last one.
class Dresser {
public:
    Dresser(Session& session, Hands& hands) : _session(session), _hands(hands) {}

    /// Presses one button. False when the wardrobe is not open.
    bool Play();

private:
    Session& _session;
    Hands& _hands;

    Engine::Ref<Engine::Component> _panel;
    std::size_t _tab = 0;
    bool _hasChosen = false;  ///< In this tab.
    int _presses = 0;
};

}  // namespace Orvane::Playtest
