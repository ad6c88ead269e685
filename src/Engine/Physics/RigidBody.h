#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

/// Lets its object fall and tumble, with the shape of the object's last collider.
class RigidBody : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Newtons along the object's own axes, for the next physics step. A body weighs one kilogram.
    void AddRelativeForce(Vec3 force) { _force += Object().Rotation() * force; }

private:
    friend class PhysicsScene;

    Vec3 _force = Zero;
};

}  // namespace Orvane::Engine
