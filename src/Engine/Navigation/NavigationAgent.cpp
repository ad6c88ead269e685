/*
 * Each Walk first checks where the object stands, then finds a pending path, then moves along its
 * corners. SetDestination only marks the path as pending, so however often it is called between
 * two walks, one search is made. The agent moves its object through StandAt alone, which records
 * the result; a later mismatch tells Walk that something else moved it.
 */
#include "Engine/Navigation/NavigationAgent.h"

#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/Physics.h"

#include <algorithm>

namespace Orvane::Engine {

void NavigationAgent::Describe(Fields& fields) {
    fields.Optional("speed", _speed, 0.0f);
    fields.Optional("acceleration", _acceleration, 0.0f);
    fields.Optional("angularSpeed", _angularSpeed, 1.0f);
    fields.Optional("stoppingDistance", _stoppingDistance, 0.01f);
}

void NavigationAgent::OnEnable() { Service<Navigation>().Add(*this); }

void NavigationAgent::OnDisable() {
    Service<Navigation>().Remove(*this);
    // An agent that is only hidden with its object walks on when it is shown again.
    if (!IsEnabled()) {
        ResetPath();
    }
    _velocity = Zero;
}

void NavigationAgent::SetDestination(Vec3 destination) {
    _destination = destination;
    _isPathPending = true;
}

void NavigationAgent::ResetPath() {
    _destination.reset();
    _corners.clear();
    _isPathPending = false;
}

float NavigationAgent::RemainingDistance() const {
    float distance = 0.0f;
    Vec3 from = Object().Position();
    for (const Vec3 corner : _corners) {
        // The exchange yields the previous point and steps on to this corner, so legs of 3 and 4
        // add up to 7.
        distance += glm::length(Flat(corner - std::exchange(from, corner)));
    }
    return distance;
}

void NavigationAgent::Walk(const NavMesh& mesh, float deltaTime) {
    const Vec3 position = Object().Position();
    // True on the first walk, and when the object is more than 1e-4 from where StandAt left it.
    // The old corners no longer lead on from here, so a destination still held is searched for
    // again.
    if (!_standingAt || glm::distance(*_standingAt, position) > 1e-4f) {
        StandAt(mesh.Nearest(position).value_or(position));
        _isPathPending = _destination.has_value();
    }
    if (std::exchange(_isPathPending, false) && _destination) {
        _corners = mesh.FindPath(Object().Position(), *_destination);
    }
    if (deltaTime > 0.0f) {
        FollowPath(deltaTime);
    }
}

void NavigationAgent::FollowPath(float deltaTime) {
    const Vec3 start = Object().Position();
    // A path begins with the point it starts from, and a corner underfoot would give no heading.
    while (!_corners.empty() && glm::length(Flat(_corners.front() - start)) < 1e-3f) {
        _corners.erase(_corners.begin());
    }
    if (_isStopped || _corners.empty()) {
        _velocity = Zero;
        return;
    }

    const Vec3 heading = Normalized(Flat(_corners.front() - start));
    Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(heading), _angularSpeed * deltaTime));
    // It sets off as it turns, as one stepping aside does, but turns on the spot rather than walk off backwards.
    const float topSpeed = _speed * Clamp01(glm::dot(Object().Forward(), heading) + 0.7f);
    // Acceleration limits only the gain: 6 over 0.02 s adds 0.12, while a lower top speed applies
    // at once. Facing counts in full from a dot product of 0.3 up, and at -0.7 or less the top
    // speed is 0.
    const float speed = std::min(glm::length(_velocity) + _acceleration * deltaTime, topSpeed);

    Vec3 position = start;
    // One stride may pass several corners: with 0.05 to go and a corner 0.02 away, it takes that
    // leg whole, drops the corner and spends 0.03 on the next. A longer leg is cut in proportion,
    // and the stride, now negative, ends the loop.
    for (float stride = speed * deltaTime; stride > 0.0f && !_corners.empty();) {
        const Vec3 leg = _corners.front() - position;
        const float length = glm::length(Flat(leg));
        position += length > stride ? leg * (stride / length) : leg;
        if (length <= stride) {
            _corners.erase(_corners.begin());
        }
        stride -= length;
    }
    StandAt(position);
    _velocity = heading * speed;
}

void NavigationAgent::StandAt(Vec3 point) {
    // The mesh lies a cell or two above the real floor.
    constexpr float Reach = 0.4f;
    const auto floor = Service<Physics>().Raycast({point + WorldUp * Reach, -WorldUp}, 2.0f * Reach, LevelLayers);
    // The ray gives only the height; if it meets nothing from 0.4 above to 0.4 below, the point is
    // used as it is.
    Object().SetPosition(floor ? Vec3(point.x, floor->point.y, point.z) : point);
    // Read back from the object, since the floor may have changed the height and Walk compares
    // against this.
    _standingAt = Object().Position();
}

}  // namespace Orvane::Engine
