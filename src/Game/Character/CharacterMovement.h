#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/CharacterController.h"
#include "Game/Character/Input/IInputService.h"

namespace Orvane::Character {

/// Walks, runs, jumps and drops the player's body, and plays its footsteps.
class CharacterMovement : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(Input::IInputService& inputService);
    void OnEnable() override;
    void Update() override;
    void OnDisable() override {
        _inputEvents.Reset();
        _askedVelocity = Engine::Zero;
    }
    void DrawGizmos(Engine::Gizmos& gizmos) const override;

    /// Stops walking and jumping, but not falling. Not counted: one unlock undoes any number of locks.
    void LockMovement() { _isMovementLocked = true; }
    void UnlockMovement() { _isMovementLocked = false; }
    bool IsMovementLocked() const { return _isMovementLocked; }

    bool IsGrounded() const { return _isGrounded; }
    bool IsMoving() const { return _isMoving; }
    float WalkSpeed() const { return _walkSpeed; }
    float CurrentSpeed() const { return _isRunning ? _runSpeed : _walkSpeed; }
    /// Where and how fast the player asks to walk, in metres a second, whether or not something holds them back.
    Engine::Vec3 AskedVelocity() const { return _askedVelocity; }
    Engine::CharacterController& Controller() const { return *_controller; }

private:
    std::array<Engine::Vec3, 5> ProbePoints() const;
    void CheckGround();
    void Walk(float deltaTime);
    void ApplyGravity(float deltaTime);
    void Jump();
    void UpdateFootsteps(float deltaTime);

    Engine::Ref<Engine::CharacterController> _controller;
    /// The centre of the ground probes. They must start clear of the floor, or they never find it.
    Engine::Ref<Engine::SceneObject> _groundCheck;
    float _walkSpeed = 5.0f;  ///< Metres a second.
    float _runSpeed = 10.0f;
    float _gravity = -9.81f;
    /// Metres, roughly: the take-off is worked out for single gravity, which is doubled in the air but starts late.
    float _jumpHeight = 2.0f;
    float _groundCheckRadius = 0.5f;
    float _groundCheckDistance = 0.2f;
    Engine::LayerMask _groundMask{};
    float _groundedBufferTime = 0.15f;  ///< Seconds for which the player counts as grounded after leaving the ground.
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::shared_ptr<const Engine::AudioClip> _footstepSound;
    float _footstepInterval = 0.5f;  ///< Seconds.
    float _footstepPitchVariation = 0.1f;

    Input::IInputService* _inputService = nullptr;
    Engine::Subscriptions _inputEvents;
    Engine::Vec3 _velocity{0.0f};  ///< Only its height ever changes.
    Engine::Vec3 _askedVelocity{0.0f};
    double _lastGroundedTime = 0.0;
    float _footstepTimer = 0.0f;
    bool _isGrounded = false;
    bool _isMoving = false;
    bool _wasMoving = false;
    bool _isRunning = false;
    bool _jumpRequested = false;
    bool _isMovementLocked = false;
};

}  // namespace Orvane::Character
