/*
 * Leads the companion along a list of points in a cycle: walk to the current point, wait there
 * while a timer runs down, walk on. Arrival advances the index at once, so during a wait it
 * already names the next point. Once it equals the number of points the walk is done, and only
 * turning to the player remains.
 */
#include "Game/Nyra/States/CutsceneModeState.h"

#include "Engine/Core/Log.h"
#include "Game/Nyra/NyraBehaviour.h"

namespace Orvane::Nyra::States {

using namespace Engine;
using NyraAnimatorHashes::IsWalkingHash;

void CutsceneModeState::Enter(const Messages::IStateEnterMessage& message) {
    if (const auto* walk = dynamic_cast<const Messages::CutsceneModeStateEnterMessage*>(&message)) {
        _walk = *walk;
        // Exit leaves the agent stopped, so it is released before it gets a destination.
        SetAgentStopped(false);
        _currentPointIndex = 0;
        MoveToNextPoint();
    }
}

void CutsceneModeState::Update() {
    const NavigationAgent& agent = Behaviour().NavigationAgent();
    // Comes first so that an empty list, or the last point once reached, needs no timer and no
    // agent: with three points the third arrival makes the index 3, and this branch runs from then
    // on.
    if (_currentPointIndex >= _walk.points.size()) {
        RotateToPlayer();
    } else if (_isWaiting) {
        RotateToPlayer();
        _pointTimer -= DeltaTime();
        if (_pointTimer <= 0.0f) {
            MoveToNextPoint();
        }
    } else if (!agent.IsPathPending() && agent.RemainingDistance() <= agent.StoppingDistance()) {
        // A path still being worked out does not count as arrival, because the remaining distance
        // need not yet belong to the new point.
        StartWaitingAtPoint();
        RestFootsteps();
    } else {
        PaceFootsteps();
    }
}

void CutsceneModeState::Exit() {
    SetAgentStopped(true);
    Log::Info("Exit");
    SetFlag(IsWalkingHash, false);
}

void CutsceneModeState::MoveToNextPoint() {
    _isWaiting = false;
    if (_currentPointIndex < _walk.points.size()) {
        SetFlag(IsWalkingHash, true);
        Behaviour().NavigationAgent().SetDestination(_walk.points[_currentPointIndex]->Position());
    }
}

void CutsceneModeState::StartWaitingAtPoint() {
    _isWaiting = true;
    _pointTimer = _walk.waitTimeAtPoint;
    SetFlag(IsWalkingHash, false);
    ++_currentPointIndex;
    // Uses the index just advanced, so she turns at once to where she goes next. At the last point
    // there is no next one, and she keeps her heading.
    if (!_walk.lookAtPlayerWhenWaiting && _currentPointIndex < _walk.points.size()) {
        if (const Vec3 onwards = Flat(_walk.points[_currentPointIndex]->Position() - Body().Position());
            onwards != Zero) {
            Body().SetRotation(LookRotation(onwards));
        }
    }
}

void CutsceneModeState::RotateToPlayer() const {
    const auto offset = FlatOffsetToPlayer(*_characterFactory);
    if (!_walk.lookAtPlayerWhenWaiting || !offset) {
        return;
    }
    Log::Debug("Rotate to Player {}", ToString(*offset));
    if (*offset != Zero) {
        TurnTowards(*offset, _walk.rotationSpeed);
    }
}

}  // namespace Orvane::Nyra::States
