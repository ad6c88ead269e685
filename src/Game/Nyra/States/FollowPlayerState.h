#pragma once

#include "Game/Nyra/States/WalkingState.h"

namespace Orvane::Engine {
class NavMesh;
}

namespace Orvane::Nyra::States {

/// Keeps her near the player: she walks after them while they are farther than the follow distance and otherwise
/// stands. A player who comes at her where she stands finds her making way: she chooses one short, straight walk to the
/// side of their path, within the room or doorway that she is in, and walks it.
class FollowPlayerState : public WalkingState {
public:
    FollowPlayerState(NyraStateMachine& stateMachine, float followDistance,
                      Character::CharacterFactory& characterFactory, float footstepInterval);

    void Enter() override;
    void Update() override;
    /// Leaves the agent as it is: the next state decides.
    void Exit() override { SetFlag(NyraAnimatorHashes::IsWalkingHash, false); }

    /// Where she is going to get out of the player's way; nothing while she is not making way.
    std::optional<Engine::Vec3> WayOutTarget() const { return _wayOut ? std::optional(_wayOut->target) : std::nullopt; }

private:
    struct WayOut {
        Engine::Vec3 target;
        Engine::Vec3 heading;  ///< The player's, when she chose.
        float timeLeft;        ///< Seconds; past them the walk has plainly failed.
    };

    /// Where the player goes, or asks to go while something holds them back, in metres a second; nothing while they
    /// stand.
    std::optional<Engine::Vec3> MotionOf(const Character::CharacterComponent& player) const;
    /// Whether the player, going on as they go, runs into her before long.
    bool IsInTheWayOf(const Character::CharacterComponent& player, Engine::Vec3 motion) const;
    std::optional<Engine::Vec3> ChooseWayOut(const Engine::NavMesh& mesh, const Character::CharacterComponent& player,
                                             Engine::Vec3 motion) const;
    bool IsWayOutOver(const Character::CharacterComponent& player, const std::optional<Engine::Vec3>& motion,
                      float deltaTime);

    float _followDistance;
    Engine::Ref<Character::CharacterFactory> _characterFactory;
    bool _isMoving = false;
    std::optional<WayOut> _wayOut;
    std::optional<Engine::Vec3> _lastPlayerPosition;
};

}  // namespace Orvane::Nyra::States
