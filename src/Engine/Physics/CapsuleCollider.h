#pragma once

#include "Engine/Physics/Collider.h"

namespace Orvane::Engine {

/// An upright capsule that stands on its object's origin.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Bounds LocalBounds() const override { return {{-_radius, 0.0f, -_radius}, {_radius, _height, _radius}}; }
    float Radius() const { return _radius; }

private:
    Shape MakeShape(Vec3 scale) const override;

    float _radius = 0.3f;
    float _height = 1.75f;  ///< Both caps included.
};

}  // namespace Orvane::Engine
