/*
 * Moves the player's body through a CharacterController, using polled walk input and the run and
 * jump events of the input service. Each update probes for ground first, so that gravity, jumping
 * and footsteps share one verdict. Locking stops the walk and discards jumps, while gravity goes
 * on.
 */
#include "Game/Character/CharacterMovement.h"

#include "Engine/Core/Gizmos.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Physics.h"

#include <algorithm>

namespace Orvane::Character {

using namespace Engine;

void CharacterMovement::Describe(Fields& fields) {
    fields.Required("controller", _controller);
    fields.Required("groundCheck", _groundCheck);
    fields.Optional("walkSpeed", _walkSpeed, 0.01f);
    fields.Optional("runSpeed", _runSpeed, 0.01f);
    fields.Optional("gravity", _gravity, -100.0f, 0.0f);
    fields.Optional("jumpHeight", _jumpHeight, 0.0f);
    fields.Optional("groundCheckRadius", _groundCheckRadius, 0.01f);
    fields.Optional("groundCheckDistance", _groundCheckDistance, 0.0f);
    fields.Required("groundMask", _groundMask);
    fields.Optional("groundedBufferTime", _groundedBufferTime);
    fields.Optional("audioSource", _audioSource);
    fields.Optional("footstepSound", _footstepSound);
    fields.Optional("footstepInterval", _footstepInterval);
    fields.Optional("footstepPitchVariation", _footstepPitchVariation, 0.0f, 0.9f);
}

void CharacterMovement::Initialize(Input::IInputService& inputService) {
    _inputService = &inputService;
    // If the component was enabled before it had a service, that OnEnable subscribed to nothing,
    // so it is repeated here.
    OnEnable();
}

void CharacterMovement::OnEnable() {
    // The run key may have been pressed or let go unheard, during a cut-scene.
    _isRunning = _inputService && _inputService->IsRunHeld();
    if (_inputService) {
        _inputEvents += _inputService->RunningToggled.Subscribe([this](bool running) { _isRunning = running; });
        _inputEvents += _inputService->JumpPressed.Subscribe([this] { _jumpRequested = true; });
    }
}

void CharacterMovement::Update() {
    if (!_inputService) {
        return;
    }
    const float deltaTime = Time().Delta();
    CheckGround();
    Walk(deltaTime);
    ApplyGravity(deltaTime);
    Jump();
    UpdateFootsteps(deltaTime);
}

void CharacterMovement::DrawGizmos(Gizmos& gizmos) const {
    for (const Vec3 point : ProbePoints()) {
        gizmos.WireSphere(point, _groundCheckRadius, Gizmos::Green);
        gizmos.Line(point, point - WorldUp * _groundCheckDistance, Gizmos::Green);
    }
}

// Four probes surround the centre at half the radius, 0.25 metres out for a radius of 0.5. One hit
// among the five is enough, so a player partly over a ledge can still be grounded.
std::array<Vec3, 5> CharacterMovement::ProbePoints() const {
    const Vec3 center = _groundCheck->Position();
    const Vec3 forward = Object().Forward() * (_groundCheckRadius / 2.0f);
    const Vec3 right = Object().Right() * (_groundCheckRadius / 2.0f);
    return {center, center + forward, center - forward, center + right, center - right};
}

void CharacterMovement::CheckGround() {
    const auto findsGround = [this](Vec3 point) {
        return Service<Physics>()
            .SphereCast({point, -WorldUp}, _groundCheckRadius, _groundCheckDistance, _groundMask)
            .has_value();
    };
    if (std::ranges::any_of(ProbePoints(), findsGround)) {
        _lastGroundedTime = Time().Now();
    }
    // The buffer forgives a late jump: with 0.15 seconds and a last hit at 10.00, the player still
    // counts as grounded at 10.10 but not at 10.20.
    _isGrounded = Time().Now() - _lastGroundedTime <= _groundedBufferTime;
}

void CharacterMovement::Walk(float deltaTime) {
    if (_isMovementLocked) {
        _isMoving = false;
        _askedVelocity = Zero;
        return;
    }
    const Vec2 input = _inputService->MoveInput();
    // Stored before the controller moves, so a wall does not shorten it. The input's length scales
    // the speed: a length of 0.5 asks for half of it.
    _askedVelocity = (Object().Right() * input.x + Object().Forward() * input.y) * CurrentSpeed();
    _controller->Move(_askedVelocity * deltaTime);
    _isMoving = LengthSquared(input) > 0.001f;
}

void CharacterMovement::ApplyGravity(float deltaTime) {
    if (!_isGrounded) {
        _velocity.y += _gravity * deltaTime * 2.0f;
    } else if (_velocity.y < 0.0f) {
        // A slight downward speed keeps the body pressed to the ground. Only a falling speed is
        // replaced, or a take-off would be cancelled while the player still counts as grounded.
        _velocity.y = -1.0f;
    }
    _controller->Move(_velocity * deltaTime);
}

void CharacterMovement::Jump() {
    // The exchange comes first so that a request is used up even when it is refused. Otherwise a
    // press in mid-air would fire on landing.
    if (std::exchange(_jumpRequested, false) && !_isMovementLocked && _isGrounded) {
        _lastGroundedTime = 0.0;
        // Solves v² = 2gh for the speed: a height of 2 and a gravity of -9.81 give about 6.26
        // metres a second. ApplyGravity has already run, so the rise begins in the next frame.
        _velocity.y = std::sqrt(_jumpHeight * -2.0f * _gravity);
    }
}

void CharacterMovement::UpdateFootsteps(float deltaTime) {
    if (!_isGrounded || _isMovementLocked) {
        // After a landing or an unlock, the first step sounds one whole interval into the walk.
        // Standing still on the ground merely pauses the timer.
        _footstepTimer = _footstepInterval;
    } else if (_isMoving) {
        _footstepTimer -= deltaTime;
        if (_footstepTimer <= 0.0f) {
            _footstepTimer = _footstepInterval;
            if (_audioSource && _footstepSound) {
                _audioSource->SetPitch(1.0f +
                                       Service<Random>().Range(-_footstepPitchVariation, _footstepPitchVariation));
                _audioSource->PlayOneShot(_footstepSound);
            }
        }
        _wasMoving = true;
    } else if (std::exchange(_wasMoving, false) && _audioSource && _audioSource->IsPlaying()) {
        _audioSource->Stop();
    }
}

}  // namespace Orvane::Character
