#pragma once

#include "Engine/Navigation/NavMesh.h"
#include "Game/WorldInteractions/InteractiveObject.h"

#include <map>

namespace Orvane::Playtest {

/// Where the player can walk in the level as it is now, starting from a point.
std::unique_ptr<Engine::NavMesh> MapWalkableFloor(const Engine::World& world, Engine::Vec3 from);

/// The point to aim at.
Engine::Vec3 AimPoint(const WorldInteractions::InteractiveObject& target);
/// Whether a click along this ray would land on it.
bool Hits(const Engine::Ray& ray, const WorldInteractions::InteractiveObject& target);
/// Metres from the point to aim at to the nearest of the places to use it from.
constexpr float NearestUse = 0.8f;

/// What a renderer draws of the level as it is now, to ask what is under a player's feet.
class DrawnSurfaces {
public:
    explicit DrawnSurfaces(const Engine::World& world);

    /// Whether something drawn crosses the upright line through the point between these heights.
    bool IsDrawnBetween(Engine::Vec3 point, float low, float high) const;

private:
    struct Triangle {
        Engine::Vec3 a, b, c;
    };

    static std::pair<int, int> CellOf(float x, float z);

    std::map<std::pair<int, int>, std::vector<Triangle>> _cells;
};

/// Places on the floor from which it is within reach and in view, the nearest ring first.
std::vector<Engine::Vec3> PlacesToUse(const WorldInteractions::InteractiveObject& target, const Engine::NavMesh& floor);

}  // namespace Orvane::Playtest
