#include "Game/Nyra/States/FollowPlayerState.h"

#include "Engine/Physics/CapsuleCollider.h"
#include "Game/Nyra/NyraBehaviour.h"

namespace Orvane::Nyra::States {

using namespace NyraAnimatorHashes;
using Engine::Vec3;

namespace {

/// Metres by which the player must press into her before she makes way. The controllers' soft push leaves less than
/// this between two who merely stand side by side, and a walk into her holds several times as much.
constexpr float PressDepth = 0.05f;
/// Metres she steps out of the way at a time, enough to clear a doorway's depth.
constexpr float StepLength = 0.6f;

float RadiusOf(const Engine::SceneObject& body) {
    const auto* capsule = body.GetComponent<Engine::CapsuleCollider>();
    return capsule ? capsule->LocalBounds().Size().x * 0.5f : 0.0f;
}

}  // namespace

FollowPlayerState::FollowPlayerState(NyraStateMachine& stateMachine, float followDistance,
                                     Character::CharacterFactory& characterFactory, float footstepInterval)
    : WalkingState(stateMachine, footstepInterval),
      _followDistance(followDistance),
      _characterFactory(characterFactory) {}

void FollowPlayerState::Enter() {
    SetAgentStopped(false);
    _isMoving = false;
    _isMakingWay = false;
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

    auto& agent = Behaviour().NavigationAgent();
    const Vec3 target = player->Object().Position();
    const bool shouldFollow = glm::distance(Body().Position(), target) > _followDistance;
    if (shouldFollow) {
        agent.SetDestination(target);
        _isMakingWay = false;
    } else if (IsPressedBy(player->Object())) {
        // Her capsule is wide enough to keep her hat out of the player's view, too wide for a walking player to squeeze
        // past her in a doorway: where she stands in the way, she steps aside.
        agent.SetDestination(Body().Position() + WayOutFor(player->Object()) * StepLength);
        _isMakingWay = true;
    } else if (_isMakingWay && !agent.IsPathPending() && agent.RemainingDistance() <= agent.StoppingDistance()) {
        _isMakingWay = false;
    }
    if (!shouldFollow && !_isMakingWay) {
        agent.ResetPath();
    }
    const bool isMoving = shouldFollow || _isMakingWay;
    if (std::exchange(_isMoving, isMoving) != isMoving) {
        SetFlag(IsWalkingHash, isMoving);
    }
}

bool FollowPlayerState::IsPressedBy(const Engine::SceneObject& player) const {
    const float gap = glm::length(Engine::Flat(Body().Position() - player.Position()));
    return gap < RadiusOf(Body()) + RadiusOf(player) - PressDepth;
}

Vec3 FollowPlayerState::WayOutFor(const Engine::SceneObject& player) const {
    const Vec3 away = Engine::Flat(Body().Position() - player.Position());
    const Vec3 heading = Engine::Normalized(Engine::Flat(player.Forward()));
    // Away from the player, and more so to the side that she is already on, so that she leaves the player's path
    // rather than walk ahead in it.
    const Vec3 aside = away - heading * glm::dot(away, heading);
    const Vec3 way = Engine::Normalized(away + aside * 2.0f);
    return way == Engine::Zero ? -Engine::Flat(Body().Forward()) : way;
}

}  // namespace Orvane::Nyra::States
