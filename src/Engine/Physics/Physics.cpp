/*
 * Advances the simulation in fixed steps and turns the public queries into PhysicsScene calls.
 * Each query supplies the layer test and the exact overlap test, and the scene does the geometry.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/PhysicsScene.h"

#include <algorithm>

namespace Orvane::Engine {
namespace {

/// Metres: what "unlimited" comes to. Longer casts lose precision, and no camera sees as far.
constexpr float LongestCast = 250.0f;

}  // namespace

Physics::Physics() : _scene(std::make_unique<PhysicsScene>()) {}

// Defined here because the header only declares PhysicsScene, and unique_ptr needs the whole type
// to delete it.
Physics::~Physics() = default;

void Physics::Update(float deltaTime) {
    _unsimulatedTime += deltaTime;
    // Time left over waits for the next call: 0.05 s runs two steps and keeps 0.01 s. Triggers are
    // checked after each step, not once a frame.
    while (_unsimulatedTime >= FixedStep) {
        _unsimulatedTime -= FixedStep;
        _scene->Simulate(FixedStep);
        _scene->UpdateTriggers();
    }
}

std::optional<Hit> Physics::Raycast(const Ray& ray, float distance, LayerMask mask) {
    return _scene->Raycast(ray, std::min(distance, LongestCast), [&](Collider& collider) {
        // The layer test comes first, as it is far cheaper than the overlap test.
        return mask.Contains(collider.Object().GetLayer()) && !_scene->Contains(collider, ray.origin);
    });
}

std::optional<Hit> Physics::SphereCast(const Ray& ray, float radius, float distance, LayerMask mask) {
    btSphereShape sphere(radius);
    return _scene->Sweep(sphere, ray, std::min(distance, LongestCast), [&](Collider& collider) {
        return mask.Contains(collider.Object().GetLayer()) && !_scene->Overlaps(collider, ray.origin, radius);
    });
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    // Near compares boxes only, so colliders by the corners of the cube still have to be weeded
    // out.
    std::vector<Collider*> found = _scene->Near({center - radius, center + radius});
    std::erase_if(found, [&](Collider* collider) {
        return !mask.Contains(collider->Object().GetLayer()) || !_scene->Overlaps(*collider, center, radius);
    });
    return found;
}

}  // namespace Orvane::Engine
