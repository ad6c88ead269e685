#pragma once

#include "Engine/Core/Gizmos.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

/// A box that paths go round although nothing solid need be there, such as the place of a door leaf when it is open.
class NavigationObstacle : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("center", _center);
        fields.Required("size", _size);
    }

    void DrawGizmos(Gizmos& gizmos) const override { gizmos.WireBox(Box(), Object().ToWorld(), Gizmos::Cyan); }
    Bounds Box() const { return {_center - _size * 0.5f, _center + _size * 0.5f}; }

private:
    Vec3 _center = Zero;
    Vec3 _size = One;
};

}  // namespace Orvane::Engine
