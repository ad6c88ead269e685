#pragma once

#include "Engine/Physics/CapsuleCollider.h"

namespace Orvane::Engine {

/// A capsule that is moved by hand and stops at what is solid. Writing its transform puts it there regardless.
/// Colliders on the Character layer push it aside softly, so that nobody can shut it in, and it can walk into one only
/// so far.
class CharacterController : public CapsuleCollider {
public:
    void Describe(Fields& fields) override;

    /// Slides along walls and climbs low steps. Does nothing while the controller is disabled.
    void Move(Vec3 motion);

private:
    float _stepHeight = 0.25f;
    /// Per second. At 9 a walker stops short of someone in the way and still squeezes past a slim one (0.25 m in
    /// radius) in a doorway a metre wide. Against a much wider one the push cancels a walk: that one must step aside.
    float _characterStiffness = 9.0f;
    /// Metres by which its own steps may take it into a character, which then stands as firm as a wall, so that an eye
    /// that it carries stays out of them.
    float _characterGive = 0.3f;
    std::int64_t _lastPushedFrame = -1;
};

}  // namespace Orvane::Engine
