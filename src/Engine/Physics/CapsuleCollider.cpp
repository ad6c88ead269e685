/*
 * Makes an upright Bullet capsule whose height, unlike Bullet's own, includes both caps.
 */
#include "Engine/Physics/CapsuleCollider.h"

#include "Engine/Physics/PhysicsScene.h"

namespace Orvane::Engine {

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", _radius, 0.001f);
    // Comes after the radius because its limit uses the value just read.
    fields.Optional("height", _height, 2.0f * _radius);
}

Shape CapsuleCollider::MakeShape(Vec3 scale) const {
    const float radius = _radius * std::max(scale.x, scale.z);
    // Bullet wants the length between the caps: 1.75 with radius 0.3 leaves 1.15, and 0 makes a
    // sphere.
    return {std::make_unique<btCapsuleShape>(radius, std::max(_height * scale.y - 2.0f * radius, 0.0f))};
}

}  // namespace Orvane::Engine
