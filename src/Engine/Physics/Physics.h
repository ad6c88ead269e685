#pragma once

#include "Engine/Physics/Collider.h"

namespace Orvane::Engine {

class PhysicsScene;

struct Hit {
    Collider* collider = nullptr;
    Vec3 point = Zero;
    Vec3 normal = WorldUp;
    float distance = 0.0f;
};

/// Steps the rigid bodies and triggers, and answers queries. Queries see every transform as it is now and ignore
/// triggers; casts also ignore any collider that they start inside.
class Physics {
public:
    static constexpr float FixedStep = 0.02f;  ///< Seconds of scaled time.

    Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    void Update(float deltaTime);

    std::optional<Hit> Raycast(const Ray& ray, float distance = Infinity, LayerMask mask = DefaultRaycastLayers);
    std::optional<Hit> SphereCast(const Ray& ray, float radius, float distance = Infinity,
                                  LayerMask mask = DefaultRaycastLayers);
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = AllLayers);

    /// For the components of this module.
    PhysicsScene& Scene() { return *_scene; }

private:
    std::unique_ptr<PhysicsScene> _scene;
    float _unsimulatedTime = 0.0f;
};

}  // namespace Orvane::Engine
