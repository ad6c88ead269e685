/*
 * Describes a box by centre and full size in its object's space; LocalBounds reaches half the size
 * to either side of the centre.
 */
#pragma once

#include "Engine/Physics/Collider.h"

namespace Orvane::Engine {

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Bounds LocalBounds() const override { return {_center - _size * 0.5f, _center + _size * 0.5f}; }
    void SetBox(const Bounds& box);

private:
    Shape MakeShape(Vec3 scale) const override;

    Vec3 _center = Zero;
    Vec3 _size = One;
};

}  // namespace Orvane::Engine
