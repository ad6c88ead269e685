/*
 * Walks the companion to one fixed point and then hands over to the pose of the derived state.
 * Enter sets the agent going, Update watches the distance, and arrival calls the derived
 * ReachedCookingPoint once per entry, after the agent is stopped, her rotation set and the walking
 * flag cleared.
 */
#include "Game/Nyra/States/PointStates.h"

#include "Engine/Core/Log.h"
#include "Game/Nyra/NyraBehaviour.h"

namespace Orvane::Nyra::States {

using namespace Engine;
using namespace NyraAnimatorHashes;

WalkToPointState::WalkToPointState(NyraStateMachine& stateMachine, Ref<Component> point, std::string_view pointName,
                                   float footstepInterval)
    : WalkingState(stateMachine, footstepInterval), _point(std::move(point)), _pointName(pointName) {}

void WalkToPointState::Enter() {
    // Cleared on each entry, so that a state entered again walks and arrives again.
    _isAtPoint = false;
    RestFootsteps();
    SetAgentStopped(!_point);
    SetFlag(IsWalkingHash, static_cast<bool>(_point));
    if (_point) {
        Behaviour().NavigationAgent().SetDestination(_point->Object().Position());
    } else {
        Log::Error("The scene has no {} for Nyra to walk to", _pointName);
    }
}

void WalkToPointState::Update() {
    if (_isAtPoint || !_point) {
        return;
    }
    const NavigationAgent& agent = Behaviour().NavigationAgent();
    // Footsteps follow her real speed, so none are paced while the agent has yet to set off or is
    // held up.
    if (glm::length(agent.Velocity()) > 0.1f) {
        PaceFootsteps();
    }
    // Measured straight to the point, height included, and not along the path: with a stopping
    // distance of 0.5, a point 0.3 ahead and 0.5 above is about 0.58 away and not yet reached.
    if (glm::distance(Body().Position(), _point->Object().Position()) <= agent.StoppingDistance()) {
        _isAtPoint = true;
        SetAgentStopped(true);
        Body().SetRotation(_point->Object().Rotation());
        SetFlag(IsWalkingHash, false);
        ReachedCookingPoint();
    }
}

void CookingState::ReachedCookingPoint() {
    SetFlag(IsCookingHash, true);
    Behaviour().AudioSource().Stop();
}

void CookingState::Exit() {
    SetFlag(IsCookingHash, false);
    Behaviour().AudioSource().Stop();
}

void DinnerConversationState::Enter(const Messages::IStateEnterMessage& message) {
    if (const auto* dialogue = dynamic_cast<const Messages::DialogueStateEnterMessage*>(&message)) {
        _enterMessage = *dialogue;
    }
    // The walk starts whatever the message's type; only a dialogue message replaces the stored
    // one.
    Enter();
}

void DinnerConversationState::ReachedCookingPoint() {
    SetFlag(IsDinnerHash, true);
    // Until a first dialogue message has come, she takes up the pose without offering a talk.
    if (_enterMessage) {
        SetDialogue(*_enterMessage);
        SetCanTalk(true);
        Behaviour().AudioSource().Stop();
    }
}

void DinnerConversationState::Exit() {
    // The state may be left in mid-walk as well as at the point, so the agent is stopped and both
    // flags are cleared.
    SetAgentStopped(true);
    ClearFlags({IsWalkingHash, IsDinnerHash});
    Behaviour().AudioSource().Stop();
}

}  // namespace Orvane::Nyra::States
