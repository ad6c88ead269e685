#pragma once

#include "playtest/Hands.h"

namespace Orvane::Playtest {

/// Dances each of the three songs once, on the beat, and closes any replay.
class Dancer {
public:
    Dancer(Session& session, Hands& hands) : _session(session), _hands(hands) {}

    /// Does the next small thing. False when the dance's panel is not up.
    bool Play();

private:
    void TapArrows(const Engine::SceneObject& lanes);
    /// Null when all have been danced.
    const Engine::Button* NextSong(int lastLevel) const;

    Session& _session;
    Hands& _hands;
};

}  // namespace Orvane::Playtest
