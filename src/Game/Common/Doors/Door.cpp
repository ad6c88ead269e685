/*
 * Polls a sphere around an offset point at intervals and turns the answer into swings of the leaf.
 * A change of presence or of the lock picks a target angle, SwingTo starts a tween towards it, and
 * the tween feeds SetAngle. Closing after a departure goes through a delayed routine, which a new
 * arrival or a lock stops.
 */
#include "Game/Common/Doors/Door.h"

#include "Engine/Core/Gizmos.h"
#include "Engine/Physics/Physics.h"
#include "Game/Character/CharacterComponent.h"
#include "Game/Nyra/NyraBehaviour.h"

#include <algorithm>

namespace Orvane::Common {

using namespace Engine;

namespace {

bool IsPerson(const Collider* collider) {
    return Character::CharacterComponent::IsPlayer(collider->Object()) ||
           collider->Object().GetComponentInParent<Nyra::NyraBehaviour>();
}

}  // namespace

void Door::Describe(Fields& fields) {
    fields.Optional("openAngle", _openAngle);
    fields.Optional("duration", _duration, 0.0f);
    fields.Optional("easeType", _easeType);
    fields.Optional("rotationAxis", _rotationAxis);
    fields.Optional("detectionRadius", _detectionRadius, 0.0f);
    fields.Optional("detectionOffset", _detectionOffset);
    fields.Optional("detectionMask", _detectionMask);
    fields.Optional("checkInterval", _checkInterval, 0.0f);
    fields.Optional("closingDelay", _closingDelay, 0.0f);
}

void Door::Start() {
    // The pose at start counts as angle zero, so the leaf has to begin shut.
    _closedRotation = Object().LocalRotation();
    _lastCheckTime = Time().Now();
}

void Door::Update() {
    if (Time().Now() - _lastCheckTime > _checkInterval) {
        CheckPresence();
        _lastCheckTime = Time().Now();
    }
}

void Door::OnDestroy() { _motionHandle.Cancel(); }

void Door::DrawGizmos(Gizmos& gizmos) const {
    const Vec3 center = Object().TransformPoint(_detectionOffset);
    gizmos.WireSphere(center, _detectionRadius, Gizmos::Cyan);
    gizmos.Line(Object().Position(), center, Gizmos::Yellow);
}

void Door::SetLocked(bool locked) {
    if (std::exchange(_locked, locked) == locked) {
        return;
    }
    if (locked) {
        _delayedClose.Stop();
        SwingTo(0.0f);
    } else if (_playerNearby) {
        SwingTo(_openAngle);
    }
}

void Door::CheckPresence() {
    const Vec3 center = Object().TransformPoint(_detectionOffset);
    const bool nearby =
        std::ranges::any_of(Service<Physics>().OverlapSphere(center, _detectionRadius, _detectionMask), IsPerson);
    // Presence is recorded even while locked, so that unlocking knows whether to open. An
    // unchanged answer does nothing, which keeps a swing or a pending close from being restarted
    // at every check.
    if (std::exchange(_playerNearby, nearby) == nearby || _locked) {
        return;
    }
    _delayedClose.Stop();
    if (nearby) {
        SwingTo(_openAngle);
    } else {
        _delayedClose = StartRoutine(CloseLater());
    }
}

void Door::SwingTo(float angle) {
    // Cancelled first: a swing begun in this very frame has not moved the leaf yet, and would carry it off.
    _motionHandle.Cancel();
    // A swing starts from the angle reached so far: turned back at 40 of 90 degrees, it runs from
    // 40 to 0.
    if (!Approximately(_currentAngle, angle)) {
        _motionHandle = Tween(_currentAngle, angle, _duration).WithEase(_easeType).Bind(this, &Door::SetAngle);
    }
}

void Door::SetAngle(float angle) {
    _currentAngle = angle;
    Vec3 axis = Zero;
    axis[static_cast<int>(_rotationAxis)] = 1.0f;
    // Built from the closed rotation each time, so angles do not add up from step to step.
    Object().SetLocalRotation(_closedRotation * AngleAxis(angle, axis));
}

Routine Door::CloseLater() {
    co_await Seconds(_closingDelay);
    SwingTo(0.0f);
}

}  // namespace Orvane::Common
