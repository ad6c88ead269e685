#include "Game/Nyra/States/FollowPlayerState.h"

#include "Game/Nyra/NyraBehaviour.h"

namespace Orvane::Nyra::States {

using namespace NyraAnimatorHashes;

FollowPlayerState::FollowPlayerState(NyraStateMachine& stateMachine, float followDistance,
                                     Character::CharacterFactory& characterFactory, float footstepInterval)
    : WalkingState(stateMachine, footstepInterval),
      _followDistance(followDistance),
      _characterFactory(characterFactory) {}

void FollowPlayerState::Enter() {
    SetAgentStopped(false);
    _isMoving = false;
    ClearFlags({IsCookingHash, IsWatchingHash, IsWalkingHash});
}

void FollowPlayerState::Update() {
    const auto& player = _characterFactory->Character();
    if (!player) {
        return;
    }
    if (_isMoving) {
        PaceFootsteps();
    } else {
        RestFootsteps();
    }

    const Engine::Vec3 target = player->Object().Position();
    const bool shouldMove = glm::distance(Body().Position(), target) > _followDistance;
    if (shouldMove) {
        Behaviour().NavigationAgent().SetDestination(target);
    } else {
        Behaviour().NavigationAgent().ResetPath();
    }
    if (std::exchange(_isMoving, shouldMove) != shouldMove) {
        SetFlag(IsWalkingHash, shouldMove);
    }
}

}  // namespace Orvane::Nyra::States
