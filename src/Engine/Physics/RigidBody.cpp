/*
 * Switching a rigid body requeues the object's colliders, so that Sync gives or takes mass.
 */
#include "Engine/Physics/RigidBody.h"

#include "Engine/Physics/PhysicsScene.h"

namespace Orvane::Engine {

void RigidBody::OnEnable() { Service<Physics>().Scene().MarkCollidersStale(Object()); }

void RigidBody::OnDisable() { Service<Physics>().Scene().MarkCollidersStale(Object()); }

}  // namespace Orvane::Engine
