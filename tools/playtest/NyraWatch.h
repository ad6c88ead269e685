#pragma once

#include "Engine/Scene/World.h"

namespace Orvane::Playtest {

/// Watches, frame by frame, how Nyra and the player get in each other's way.
class NyraWatch {
public:
    struct Figures {
        /// Seconds: the longest that she held the player up while she followed them, as they asked to walk on while
        /// touching her and moved at less than half the speed asked for, where they could have gone on without her.
        /// In her other states she keeps to her place.
        float longestHold = 0.0f;
        /// Metres: the longest that she walked to make way at one time.
        float longestWayOut = 0.0f;
        /// Seconds in all: how long she showed her walk while she neither went anywhere nor turned, counting only
        /// the stretches long enough to be seen.
        float onTheSpot = 0.0f;
        /// Metres: the nearest that the player's eye came to what is drawn of her, her hair and hat too.
        float nearest = std::numeric_limits<float>::infinity();
        /// Seconds: the longest that she stood in the player's path close ahead of them while they walked and she
        /// followed them.
        float longestAhead = 0.0f;
        /// Metres: the farthest that a walk out of the way strayed from the straight line between its ends.
        float widestDetour = 0.0f;
        /// Degrees a second: the fastest that she turned while she followed the player. Some of her other states turn
        /// her to their points at once.
        float fastestTurn = 0.0f;
        int wayOuts = 0;
        /// Where each walk out of the way began and ended.
        std::vector<std::pair<Engine::Vec3, Engine::Vec3>> walks;

        std::string ToString() const;
    };

    /// Once a frame, after the frame.
    void Observe(const Engine::World& world);
    const Figures& Result() const { return _figures; }

private:
    struct Body {
        Engine::Vec3 position;
        Engine::Quat rotation;
    };

    Figures _figures;
    std::optional<Body> _last;
    std::optional<Engine::Vec3> _lastPlayer;
    float _hold = 0.0f;
    float _onTheSpot = 0.0f;
    float _ahead = 0.0f;
    std::optional<Engine::Vec3> _wayOut;
    Engine::Vec3 _wayOutStart{0.0f};
    std::vector<Engine::Vec3> _wayOutTrack;
    float _wayOutLength = 0.0f;
};

}  // namespace Orvane::Playtest
