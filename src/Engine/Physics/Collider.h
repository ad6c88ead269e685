#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

struct Body;
struct Shape;

/// A shape that things bump into and casts hit or, as a trigger, a volume that reports who is inside to the
/// components of its object. Character controllers and rigid bodies set triggers off.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMoved() override;
    void DrawGizmos(Gizmos& gizmos) const override;

    bool IsTrigger() const { return _isTrigger; }
    /// The box round the shape in its object's space; empty for an empty mesh.
    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const { return LocalBounds().Transformed(Object().ToWorld()); }
    /// The shape, or the box round it, as world-space triangle corners.
    virtual std::vector<Vec3> Triangles() const;

protected:
    /// To be called when the shape has changed.
    void Reshape();

private:
    friend class PhysicsScene;

    /// At this scale, and centred on the middle of LocalBounds.
    virtual Shape MakeShape(Vec3 scale) const = 0;

    bool _isTrigger = false;
    std::unique_ptr<Body> _body;
};

/// The twelve triangles of a box, facing outwards.
std::vector<Vec3> BoxTriangles(const Bounds& box, const Mat4& toWorld);

}  // namespace Orvane::Engine
