/*
 * Mirrors the enabled colliders into a Bullet world and answers queries from it. A moved or
 * altered collider is queued in _stale; Sync, which Simulate, UpdateTriggers, Raycast, Sweep and
 * Near run first, then rebuilds or moves its body. Penetration and Overlaps do not sync, so they
 * rely on a caller that has. Simulate lets Bullet move the dynamic bodies and writes their poses
 * back to the scene objects. Solid colliders live in the Bullet world, while triggers stay out of
 * it and are tested pair by pair against _movers.
 */
#include "Engine/Physics/PhysicsScene.h"

#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/RigidBody.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

namespace Orvane::Engine {
namespace {

/// Below this scale a collider is left out, as Bullet cannot cope with a shape of no size.
constexpr float SmallestScale = 0.01f;

// Rebuild stores the collider in the user pointer of each body it creates.
Collider* ColliderOf(const btCollisionObject* object) { return static_cast<Collider*>(object->getUserPointer()); }

Collider* ColliderOf(const btBroadphaseProxy* proxy) {
    return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btTransform PoseAt(Vec3 position, Quat rotation = NoRotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

/// Bullet's own pools are sized for thousands of bodies.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

/// The rigid body that moves by this collider, if any.
RigidBody* DynamicsOf(const Collider& collider) {
    auto* dynamics = collider.Object().GetComponent<RigidBody>();
    if (!dynamics || !dynamics->IsActiveAndEnabled()) {
        return nullptr;
    }
    auto solids = collider.Object().GetComponents<Collider>();
    std::erase_if(solids, [](const auto& other) { return other->IsTrigger() || !other->IsActiveAndEnabled(); });
    // Only the last enabled solid collider carries the rigid body; for the others this returns
    // null, and they get no mass.
    return !solids.empty() && solids.back().Get() == &collider ? dynamics : nullptr;
}

template <class Base>
struct Filtered : Base {
    Filtered(const Ray& ray, float distance, const PhysicsScene::Filter& accepts)
        : Base(ToBullet(ray.origin), ToBullet(ray.At(distance))), filter(accepts) {}

    // Replaces Bullet's own test of collision groups, so the filter alone decides what a query can
    // hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter(*ColliderOf(proxy)); }

    // A reference, so the filter must outlive the query.
    const PhysicsScene::Filter& filter;
};

struct OpposingSweep : Filtered<btCollisionWorld::ClosestConvexResultCallback> {
    using Filtered::Filtered;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 direction = (m_convexToWorld - m_convexFromWorld).normalized();
        // The dot product is -1 for a head-on hit and 0 for a surface that the sweep slides along.
        // Returning the closest fraction so far drops the hit and leaves the search range as it
        // was.
        return result.m_hitNormalLocal.dot(direction) > -1e-3f ? m_closestHitFraction
                                                               : Filtered::addSingleResult(result, normalInWorldSpace);
    }
};

struct DeepestContact : btCollisionWorld::ContactResultCallback {
    explicit DeepestContact(const btCollisionObject& subject) : moving(subject) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*part*/, int /*index*/,
                             const btCollisionObjectWrapper* /*second*/, int /*part*/, int /*index*/) override {
        // Bullet gives overlap as a negative distance. As deepest starts at 0, shapes that merely
        // come close leave push empty.
        if (point.getDistance() < deepest) {
            deepest = point.getDistance();
            // The normal points from the second object towards the first, and Bullet may take the
            // pair in either order. At distance -0.02 the push is 0.02 along the normal if the
            // moving object is first, and against it otherwise.
            const float side = first->getCollisionObject() == &moving ? 1.0f : -1.0f;
            push = FromBullet(point.m_normalWorldOnB) * -deepest * side;
        }
        return 0.0f;
    }

    const btCollisionObject& moving;
    float deepest = 0.0f;
    std::optional<Vec3> push;
};

struct Collector : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(ColliderOf(proxy));
        return true;
    }

    std::vector<Collider*> found;
};

}  // namespace

PhysicsScene::PhysicsScene()
    : _configuration(SmallPools()),
      _dispatcher(&_configuration),
      _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
    _world.setGravity({0.0f, -9.81f, 0.0f});
    // Bullet no longer refreshes the boxes of resting and static bodies at each step, so Sync must
    // do it for whatever the scene has moved.
    _world.setForceUpdateAllAabbs(false);
}

// All the object's colliders are queued, because a new last one takes the rigid body over from
// another.
void PhysicsScene::Add(Collider& collider) { MarkCollidersStale(collider.Object()); }

void PhysicsScene::Remove(Collider& collider) {
    Discard(collider);
    std::erase(_stale, &collider);
    // Cleared along with the queue entry; were it left set, MarkStale would never queue this
    // collider again.
    collider._body->isStale = false;
    MarkCollidersStale(collider.Object());
}

void PhysicsScene::MarkStale(Collider& collider) {
    // The flag keeps a collider from being queued twice, however often it moves between two syncs.
    if (!std::exchange(collider._body->isStale, true)) {
        _stale.push_back(&collider);
    }
}

void PhysicsScene::MarkCollidersStale(SceneObject& object) {
    for (const auto& collider : object.GetComponents<Collider>()) {
        collider->OnMoved();
    }
}

void PhysicsScene::Sync() {
    for (Collider* collider : _stale) {
        Sync(*collider);
    }
    _stale.clear();
}

void PhysicsScene::Sync(Collider& collider) {
    Body& body = *collider._body;
    const SceneObject& object = collider.Object();
    body.isStale = false;
    body.bounds = collider.WorldBounds();

    const Vec3 scale = glm::abs(object.Scale());
    RigidBody* dynamics = DynamicsOf(collider);
    // Scale is baked into the shape and the rigid body decides the mass, so a change in either
    // needs a new Bullet object. A plain move or turn only updates the pose below.
    if (body.needsRebuild || glm::distance(scale, body.scale) > 1e-4f || dynamics != body.dynamics.Get()) {
        Rebuild(collider, scale, dynamics);
    }
    // Reading the transform is also what makes the object report its next move.
    const Quat rotation = object.Rotation();
    // Rebuild leaves no object for empty bounds, a tiny scale or a missing shape.
    if (!body.object) {
        return;
    }
    body.object->setCenterOfMassTransform(PoseAt(object.TransformPoint(collider.LocalBounds().Center()), rotation));
    // A body that is already in the world needs its box refreshed, or queries would look for it
    // where it was. A trigger is never added, which keeps it out of queries and collisions.
    if (body.object->isInWorld()) {
        _world.updateSingleAabb(body.object.get());
    } else if (!collider.IsTrigger()) {
        _world.addRigidBody(body.object.get());
    }
}

void PhysicsScene::Rebuild(Collider& collider, Vec3 scale, RigidBody* dynamics) {
    Discard(collider);
    Body& body = *collider._body;
    // Must follow Discard, which sets the flag. The scale and rigid body are noted before the
    // early returns, so a collider without a usable shape is not tried again until something
    // changes.
    body.needsRebuild = false;
    body.scale = scale;
    body.dynamics = dynamics;
    if (collider.LocalBounds().IsEmpty() || std::min({scale.x, scale.y, scale.z}) < SmallestScale) {
        return;
    }
    body.shape = collider.MakeShape(scale);
    btCollisionShape* shape = body.shape.shape.get();
    if (!shape) {
        return;
    }

    // Zero mass makes a body static in Bullet. A triangle mesh is not convex, so it stays static
    // even with a rigid body.
    btRigidBody::btRigidBodyConstructionInfo info(dynamics && shape->isConvex() ? 1.0f : 0.0f, nullptr, shape);
    info.m_friction = 0.9f;
    if (info.m_mass > 0.0f) {
        shape->calculateLocalInertia(info.m_mass, info.m_localInertia);
        // Loose things settle where they fall instead of rolling off across the room.
        info.m_linearDamping = 0.5f;
        // Bullet's damping is the share of speed lost per second: 0.5 halves the linear speed,
        // while 0.999 leaves a thousandth of the spin.
        info.m_angularDamping = 0.999f;
        info.m_rollingFriction = 0.01f;
    }
    body.object = std::make_unique<btRigidBody>(info);
    body.object->setUserPointer(&collider);
    // Movers are what can set off triggers: bodies with mass and character controllers. A trigger
    // is never a mover, so triggers do not notice each other.
    if (collider.IsTrigger()) {
        _triggers.push_back(&collider);
    } else if (info.m_mass > 0.0f || dynamic_cast<CharacterController*>(&collider)) {
        _movers.push_back(&collider);
    }
}

void PhysicsScene::Discard(Collider& collider) {
    Body& body = *collider._body;
    // The world holds a plain pointer to the body, and the body one to its shape, so they are
    // taken down in that order.
    if (body.object && body.object->isInWorld()) {
        _world.removeRigidBody(body.object.get());
    }
    // UpdateTriggers and Simulate use the object of each listed collider without a null check, so
    // none may stay listed once it is gone.
    std::erase(_triggers, &collider);
    std::erase(_movers, &collider);
    body.object.reset();
    body.shape.shape.reset();
    body.needsRebuild = true;
}

void PhysicsScene::Simulate(float step) {
    Sync();
    // Filtered as a copy, since character controllers are static to Bullet but must remain in
    // _movers for the triggers.
    std::vector<Collider*> falling = _movers;
    std::erase_if(falling, [](const Collider* collider) { return collider->_body->object->isStaticObject(); });
    if (falling.empty()) {
        return;
    }
    for (const Collider* collider : falling) {
        const Body& body = *collider->_body;
        // Bullet puts bodies at rest to sleep, and a sleeping one would ignore the impulse.
        body.object->activate();
        // An impulse acts at once, whereas Bullet would clear a force after the first substep. 10
        // N over 0.02 s adds 0.2 m/s to a body of one kilogram. The exchange makes sure that a
        // force is spent only once.
        body.object->applyCentralImpulse(ToBullet(std::exchange(body.dynamics->_force, Zero) * step));
    }
    // The bodies are small: in a whole step one would fall through its own thickness.
    constexpr int Substeps = 4;
    for (int i = 0; i < Substeps; ++i) {
        // With 0 as its limit Bullet takes the time given as one step, here 0.02 / 4 = 0.005 s,
        // and does no splitting of its own.
        _world.stepSimulation(step / Substeps, 0);
    }
    for (const Collider* collider : falling) {
        const Body& body = *collider->_body;
        const btQuaternion turn = body.object->getOrientation();
        const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
        // Undoes the offset that Sync applied, since Bullet tracks the centre of the bounds and
        // not the object's origin. For a local centre of (0, 1, 0) at scale 2, the origin of an
        // upright object lies 2 below the body.
        const Vec3 center = rotation * (collider->LocalBounds().Center() * body.scale);
        collider->Object().SetPose(FromBullet(body.object->getCenterOfMassPosition()) - center, rotation);
    }
}

void PhysicsScene::UpdateTriggers() {
    Sync();
    std::vector<Visit> current;
    for (Collider* trigger : _triggers) {
        for (Collider* mover : _movers) {
            // The boxes are compared first to spare most pairs the costly contact test.
            if (trigger->_body->bounds.Overlaps(mover->_body->bounds) &&
                Penetration(*mover->_body->object, *trigger->_body->object)) {
                current.push_back({trigger, mover});
            }
        }
    }
    // Walks a copy, because the loop and the callbacks, through LeaveTriggers, can erase from
    // _visits.
    for (const Visit& visit : std::vector(_visits)) {
        if (std::ranges::find(current, visit) == current.end()) {
            // Erased before the callback, so that a LeaveTriggers call made within it cannot
            // report the same exit again.
            std::erase(_visits, visit);
            Notify(visit, &Component::OnTriggerExit);
        }
    }
    for (const Visit& visit : current) {
        // An earlier callback may have switched either of them off.
        if (!visit.trigger->IsActiveAndEnabled() || !visit.visitor->IsActiveAndEnabled()) {
            continue;
        }
        // A visit is recorded before its callback runs; from the next step on it is reported as a
        // stay.
        const bool isNew = std::ranges::find(_visits, visit) == _visits.end();
        if (isNew) {
            _visits.push_back(visit);
        }
        Notify(visit, isNew ? &Component::OnTriggerEnter : &Component::OnTriggerStay);
    }
}

void PhysicsScene::LeaveTriggers(Collider& collider) {
    for (const Visit& visit : std::vector(_visits)) {
        // The collider may be either side of the visit. A trigger that is already switched off is
        // not told.
        if (visit.visitor.Get() == &collider || visit.trigger.Get() == &collider) {
            std::erase(_visits, visit);
            if (visit.trigger->IsActiveAndEnabled()) {
                Notify(visit, &Component::OnTriggerExit);
            }
        }
    }
}

void PhysicsScene::Notify(const Visit& visit, void (Component::*callback)(SceneObject&)) {
    // Only the trigger's object is told, and it receives the visitor's object.
    for (const auto& component : visit.trigger->Object().GetComponents<Component>()) {
        ((*component).*callback)(visit.visitor->Object());
    }
}

std::optional<Hit> PhysicsScene::Raycast(const Ray& ray, float distance, const Filter& filter) {
    Sync();
    Filtered<btCollisionWorld::ClosestRayResultCallback> result(ray, distance, filter);
    // Tests convex shapes with GJK instead of Bullet's default ray test, which is faster but
    // approximate.
    result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    if (distance > 1e-5f) {
        _world.rayTest(result.m_rayFromWorld, result.m_rayToWorld, result);
    }
    if (!result.hasHit()) {
        return std::nullopt;
    }
    return Hit{ColliderOf(result.m_collisionObject), FromBullet(result.m_hitPointWorld),
               FromBullet(result.m_hitNormalWorld), result.m_closestHitFraction * distance};
}

std::optional<Hit> PhysicsScene::Sweep(const btConvexShape& shape, const Ray& ray, float distance,
                                       const Filter& filter) {
    Sync();
    OpposingSweep result(ray, distance, filter);
    // OpposingSweep normalizes the line from start to end, which must therefore have a length.
    if (distance > 1e-5f) {
        _world.convexSweepTest(&shape, PoseAt(ray.origin), PoseAt(ray.At(distance)), result);
    }
    if (!result.hasHit() || !result.m_hitCollisionObject) {
        return std::nullopt;
    }
    // The fraction is a share of the cast: 0.25 of 40 m is a hit at 10 m.
    return Hit{ColliderOf(result.m_hitCollisionObject), FromBullet(result.m_hitPointWorld),
               FromBullet(result.m_hitNormalWorld), result.m_closestHitFraction * distance};
}

std::vector<Collider*> PhysicsScene::Near(const Bounds& box) {
    Sync();
    Collector collector;
    _broadphase.aabbTest(ToBullet(box.min), ToBullet(box.max), collector);
    return std::move(collector.found);
}

std::optional<Vec3> PhysicsScene::Penetration(btConvexShape& shape, Vec3 center, const Collider& collider) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(PoseAt(center));
    // The collider must have a Bullet object, as those that a world query finds do.
    return Penetration(probe, *collider._body->object);
}

std::optional<Vec3> PhysicsScene::Penetration(btCollisionObject& moving, btCollisionObject& fixed) {
    DeepestContact contact(moving);
    _world.contactPairTest(&moving, &fixed, contact);
    return contact.push;
}

bool PhysicsScene::Overlaps(const Collider& collider, Vec3 center, float radius) {
    const Bounds& bounds = collider._body->bounds;
    // Clamping gives the point of the box nearest to the centre. For a box from 0 to 1 and a
    // centre at (3, 0.5, 0.5) it is 2 away, so a radius of 1 cannot reach.
    if (glm::distance(center, glm::clamp(center, bounds.min, bounds.max)) > radius) {
        return false;
    }
    // Measures to the farthest corner: if that is within the sphere, so is the whole collider.
    // From the origin to a box from 0 to 1 it is about 1.73, so a radius of 2 settles it without a
    // contact test.
    if (glm::length(glm::max(glm::abs(bounds.min - center), glm::abs(bounds.max - center))) < radius) {
        return true;
    }
    btSphereShape sphere(radius);
    return Penetration(sphere, center, collider).has_value();
}

}  // namespace Orvane::Engine
