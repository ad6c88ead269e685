#include "playtest/Reach.h"

#include "Engine/Physics/Physics.h"

namespace Orvane::Playtest {

using namespace Engine;
using WorldInteractions::InteractiveObject;

namespace {

/// A little more than the player's, so that paths keep clear of corners.
constexpr float Girth = 0.35f;
constexpr float EyeHeight = 1.6f;

}  // namespace

std::unique_ptr<NavMesh> MapWalkableFloor(const World& world, Vec3 from) {
    return std::make_unique<NavMesh>(world, Flat(from), Girth);
}

Vec3 AimPoint(const InteractiveObject& target) {
    for (const auto& collider : target.Object().GetComponentsInChildren<Collider>()) {
        if (!collider->IsTrigger() && collider->IsEnabled()) {
            const Bounds bounds = collider->WorldBounds();
            const bool isPerson = collider->Object().GetLayer() == Layer::Character;
            return bounds.Center() + WorldUp * (isPerson ? bounds.Size().y * 0.3f : 0.0f);
        }
    }
    return target.Object().Position();
}

bool Hits(const Ray& ray, const InteractiveObject& target) {
    const auto hit = target.Service<Physics>().Raycast(ray);
    return hit && hit->collider->Object().IsSelfOrDescendantOf(target.Object());
}

std::vector<Vec3> PlacesToUse(const InteractiveObject& target, const NavMesh& floor) {
    const Vec3 aim = AimPoint(target);
    std::vector<Vec3> places;
    for (const float distance : {1.2f, 1.55f, NearestUse}) {
        for (int degrees = 0; degrees < 360; degrees += 15) {
            const Vec3 wanted = Flat(aim) + AngleAxis(static_cast<float>(degrees), WorldUp) * WorldForward * distance;
            const Vec3 eye = wanted + WorldUp * EyeHeight;
            const auto place = floor.Nearest(wanted);
            if (place && glm::distance(Flat(*place), wanted) < 0.02f && Hits({eye, Normalized(aim - eye)}, target)) {
                places.push_back(wanted);
            }
        }
    }
    return places;
}

}  // namespace Orvane::Playtest
