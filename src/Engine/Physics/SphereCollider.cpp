/*
 * Reads a sphere's centre and radius and builds its Bullet shape.
 */
#include "Engine/Physics/SphereCollider.h"

#include "Engine/Physics/PhysicsScene.h"

namespace Orvane::Engine {

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", _center);
    fields.Optional("radius", _radius, 0.001f);
}

Shape SphereCollider::MakeShape(Vec3 scale) const {
    // A sphere cannot stretch, so the largest axis counts: radius 0.5 at scale (1, 3, 2) gives
    // 1.5.
    return {std::make_unique<btSphereShape>(_radius * std::max({scale.x, scale.y, scale.z}))};
}

}  // namespace Orvane::Engine
