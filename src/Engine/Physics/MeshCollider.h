#pragma once

#include "Engine/Physics/Collider.h"

namespace Orvane::Engine {

struct Mesh;

/// A mesh's triangles or, when convex, the hull round them. Only a convex one can be a rigid body's.
/// With an empty mesh it collides with nothing.
class MeshCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Bounds LocalBounds() const override { return _bounds; }
    std::vector<Vec3> Triangles() const override { return Corners(Object().ToWorld()); }

    void SetMesh(std::shared_ptr<const Mesh> mesh);
    void SetConvex(bool convex);

private:
    Shape MakeShape(Vec3 scale) const override;
    std::vector<Vec3> Corners(const Mat4& transform) const;

    std::shared_ptr<const Mesh> _mesh;
    bool _convex = false;
    Bounds _bounds;
};

}  // namespace Orvane::Engine
