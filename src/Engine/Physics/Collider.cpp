/*
 * Keeps the physics scene informed about a collider: enabling adds it, disabling removes it, and a
 * move or a new shape marks it stale while it is active. Colliders without triangles of their own
 * are given as the box round them.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Core/Gizmos.h"
#include "Engine/Physics/PhysicsScene.h"

namespace Orvane::Engine {

Collider::Collider() : _body(std::make_unique<Body>()) {}

// Defined here because unique_ptr needs the whole of Body to delete it, and the header only
// declares it.
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) { fields.Optional("isTrigger", _isTrigger); }

void Collider::OnEnable() { Service<Physics>().Scene().Add(*this); }

void Collider::OnDisable() { Service<Physics>().Scene().Remove(*this); }

void Collider::OnDestroy() { Service<Physics>().Scene().LeaveTriggers(*this); }

void Collider::OnMoved() {
    if (IsActiveAndEnabled()) {
        Service<Physics>().Scene().MarkStale(*this);
    }
}

void Collider::Reshape() {
    // Set even while the collider is inactive, when OnMoved tells the scene nothing.
    _body->needsRebuild = true;
    OnMoved();
}

void Collider::DrawGizmos(Gizmos& gizmos) const {
    if (IsActiveAndEnabled() && !LocalBounds().IsEmpty()) {
        gizmos.WireBox(LocalBounds(), Object().ToWorld(), _isTrigger ? Gizmos::Yellow : Gizmos::Green);
    }
}

std::vector<Vec3> Collider::Triangles() const { return BoxTriangles(LocalBounds(), Object().ToWorld()); }

std::vector<Vec3> BoxTriangles(const Bounds& box, const Mat4& toWorld) {
    // A corner's three bits choose the far side along x, y and z.
    constexpr std::array<unsigned, 36> Corners{0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                                               2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    std::vector<Vec3> triangles;
    triangles.reserve(Corners.size());
    // Corner 6 is binary 110: near in x, far in y and z. The first triangle, 0 4 6, thus lies on
    // the near x side, and its order makes it face towards negative x.
    for (const unsigned bits : Corners) {
        triangles.emplace_back(toWorld * Vec4(box.Corner(bits), 1.0f));
    }
    return triangles;
}

}  // namespace Orvane::Engine
