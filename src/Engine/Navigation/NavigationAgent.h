#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

class NavMesh;

/// Walks its object over the navigation mesh and turns it the way it goes. Writing its position moves it there, and
/// it finds its way anew. Disabling it drops its path.
class NavigationAgent : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The path is found later in the frame, or in the next one while the mesh is being built. It ends as near to the
    /// destination as can be reached.
    void SetDestination(Vec3 destination);
    void ResetPath();
    bool IsPathPending() const { return _isPathPending; }
    /// Along the path; 0 without one.
    float RemainingDistance() const;

    /// A stopped agent keeps its path.
    void SetStopped(bool stopped) { _isStopped = stopped; }
    Vec3 Velocity() const { return _velocity; }
    float Speed() const { return _speed; }
    float Acceleration() const { return _acceleration; }
    float AngularSpeed() const { return _angularSpeed; }
    float StoppingDistance() const { return _stoppingDistance; }

private:
    friend class Navigation;

    void Walk(const NavMesh& mesh, float deltaTime);
    void FollowPath(float deltaTime);
    void StandAt(Vec3 point);

    float _speed = 1.5f;             ///< Metres a second; the walk animation must match it or the feet slide.
    float _acceleration = 6.0f;      ///< Metres a second squared.
    float _angularSpeed = 360.0f;    ///< Degrees a second.
    float _stoppingDistance = 0.1f;  ///< It walks on to the very end; callers count it as arrived within this.

    std::optional<Vec3> _destination;
    std::vector<Vec3> _corners;  ///< Those still ahead.
    std::optional<Vec3> _standingAt;
    Vec3 _velocity = Zero;
    bool _isPathPending = false;
    bool _isStopped = false;
};

}  // namespace Orvane::Engine
