/*
 * A ball set by centre and radius in local space, bounded by the cube that just encloses it.
 */
#pragma once

#include "Engine/Physics/Collider.h"

namespace Orvane::Engine {

class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Bounds LocalBounds() const override { return {_center - _radius, _center + _radius}; }

private:
    Shape MakeShape(Vec3 scale) const override;

    Vec3 _center = Zero;
    float _radius = 0.5f;
};

}  // namespace Orvane::Engine
