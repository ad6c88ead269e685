#pragma once

// Private to the physics module: the one header that shows Bullet.

#include "Engine/Physics/Physics.h"

#include <btBulletDynamicsCommon.h>

namespace Orvane::Engine {

class RigidBody;

/// Metres. Bullet's default of 4 cm would make a slice of vegetable hover.
inline constexpr float CollisionMargin = 0.002f;

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

struct Shape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;
};

/// What Bullet holds of one collider.
struct Body {
    Shape shape;
    std::unique_ptr<btRigidBody> object;
    Ref<RigidBody> dynamics;
    Vec3 scale = One;
    Bounds bounds;
    bool isStale = false;
    bool needsRebuild = true;
};

/// Keeps Bullet's world in step with the enabled colliders.
class PhysicsScene {
public:
    using Filter = std::function<bool(Collider&)>;

    PhysicsScene();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(Collider& collider);
    void MarkCollidersStale(SceneObject& object);

    void Simulate(float step);
    void UpdateTriggers();
    /// Reports the exits of a collider that is about to be destroyed.
    void LeaveTriggers(Collider& collider);

    std::optional<Hit> Raycast(const Ray& ray, float distance, const Filter& filter);
    /// Surfaces that the shape moves along or away from are not hit.
    std::optional<Hit> Sweep(const btConvexShape& shape, const Ray& ray, float distance, const Filter& filter);
    /// The solid colliders whose bounds touch the box.
    std::vector<Collider*> Near(const Bounds& box);
    /// The shortest move that takes the shape out of the collider, or nothing when they are apart.
    std::optional<Vec3> Penetration(btConvexShape& shape, Vec3 center, const Collider& collider);
    bool Overlaps(const Collider& collider, Vec3 center, float radius);
    bool Contains(const Collider& collider, Vec3 point) { return Overlaps(collider, point, 1e-4f); }

private:
    struct Visit {
        Ref<Collider> trigger;
        Ref<Collider> visitor;

        bool operator==(const Visit&) const = default;
    };

    void Sync();
    void Sync(Collider& collider);
    void Rebuild(Collider& collider, Vec3 scale, RigidBody* dynamics);
    void Discard(Collider& collider);
    std::optional<Vec3> Penetration(btCollisionObject& moving, btCollisionObject& fixed);
    static void Notify(const Visit& visit, void (Component::*callback)(SceneObject&));

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;

    std::vector<Collider*> _stale;
    std::vector<Collider*> _triggers;
    std::vector<Collider*> _movers;
    std::vector<Visit> _visits;
};

}  // namespace Orvane::Engine
