#pragma once

#include "Engine/Core/Gizmos.h"
#include "Engine/Scene/Listed.h"

namespace Orvane::Engine {

/// A box in its object's space.
class Region : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("min", _box.min);
        fields.Optional("max", _box.max);
    }

    void DrawGizmos(Gizmos& gizmos) const override { gizmos.WireBox(_box, Object().ToWorld(), Gizmos::Cyan); }

    void SetBox(const Bounds& box) { _box = box; }
    Bounds WorldBox() const { return _box.Transformed(Object().ToWorld()); }

private:
    Bounds _box{Zero, Zero};
};

/// The meshes below it are drawn only while the camera is in its box or sees into it through portals.
class Room : public Listed<Room, Region> {};

/// A box round an opening. It joins the rooms that it overlaps.
class Portal : public Listed<Portal, Region> {};

}  // namespace Orvane::Engine
