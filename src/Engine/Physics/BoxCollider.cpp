/*
 * Turns a centre and a full size into a Bullet box, which SetBox has rebuilt after changing them.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Physics/PhysicsScene.h"

namespace Orvane::Engine {

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", _center);
    fields.Optional("size", _size);
}

void BoxCollider::SetBox(const Bounds& box) {
    _center = box.Center();
    _size = box.Size();
    Reshape();
}

Shape BoxCollider::MakeShape(Vec3 scale) const {
    // Bullet takes half extents: a size of 2 at scale 1.5 gives 1.5. The lower limit keeps a flat
    // box thicker than its collision margin.
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(_size * scale * 0.5f, 2.0f * CollisionMargin)));
    box->setMargin(CollisionMargin);
    return {std::move(box)};
}

}  // namespace Orvane::Engine
