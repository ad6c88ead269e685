#pragma once

#include "Game/Nyra/States/WalkingState.h"

namespace Orvane::Nyra::States {

class FollowPlayerState : public WalkingState {
public:
    FollowPlayerState(NyraStateMachine& stateMachine, float followDistance,
                      Character::CharacterFactory& characterFactory, float footstepInterval);

    void Enter() override;
    void Update() override;
    /// Leaves the agent as it is: the next state decides.
    void Exit() override { SetFlag(NyraAnimatorHashes::IsWalkingHash, false); }

private:
    bool IsPressedBy(const Engine::SceneObject& player) const;
    /// The flat direction in which she gets out of the player's way.
    Engine::Vec3 WayOutFor(const Engine::SceneObject& player) const;

    float _followDistance;
    Engine::Ref<Character::CharacterFactory> _characterFactory;
    bool _isMoving = false;
    bool _isMakingWay = false;
};

}  // namespace Orvane::Nyra::States
