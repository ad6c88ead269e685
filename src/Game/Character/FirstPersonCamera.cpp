/*
 * Drives the view in one of two modes. In normal play, smoothed look input turns the parent and
 * tilts this object, and Bob sways it; while observing, the object leaves its parent and eases
 * round to a target. Awake saves the local pose and the parent, which both modes rely on and
 * StopObserve restores, so it must run before either.
 */
#include "Game/Character/FirstPersonCamera.h"

#include <algorithm>

namespace Orvane::Character {

using namespace Engine;

void FirstPersonCamera::Describe(Fields& fields) {
    fields.Required("characterMovement", _characterMovement);
    fields.Required("camera", _camera);
    fields.Optional("desktopSensitivityMax", _desktopSensitivityMax);
    fields.Optional("desktopSensitivityMin", _desktopSensitivityMin);
    fields.Optional("mobileSensitivityMax", _mobileSensitivityMax);
    fields.Optional("mobileSensitivityMin", _mobileSensitivityMin);
    fields.Optional("verticalRotationLimit", _verticalRotationLimit, 0.0f, 90.0f);
    fields.Optional("bobFrequency", _bobFrequency);
    fields.Optional("bobAmplitude", _bobAmplitude);
    fields.Optional("rotationSmoothness", _rotationSmoothness);
    fields.Optional("observeSmoothness", _observeSmoothness);
}

void FirstPersonCamera::Initialize(Input::IInputService& inputService, Common::Cursor::ICursorService& cursorService,
                                   const Platforms::IPlatform& platform, const Settings::SettingsModel& settings) {
    _inputService = &inputService;
    _cursorService = &cursorService;
    _platform = &platform;
    _settings = &settings;
    // An OnEnable that came before the services were set could not hide the cursor, so it is
    // repeated here.
    OnEnable();
}

void FirstPersonCamera::Awake() {
    _originalLocalPosition = Object().LocalPosition();
    _originalLocalRotation = Object().LocalRotation();
    _originalParent = Object().Parent();
}

void FirstPersonCamera::OnEnable() {
    if (_cursorService) {
        _cursorService->HideCursor();
    }
}

void FirstPersonCamera::Update() {
    const float deltaTime = Time().Delta();
    if (_isObserving) {
        Observe(deltaTime);
    } else if (_inputService) {
        Look(deltaTime);
        Bob(deltaTime);
    }
}

void FirstPersonCamera::OnDisable() {
    if (_cursorService) {
        _cursorService->ShowCursor();
    }
    if (_isObserving) {
        StopObserve();
    }
}

// The player's setting blends between the platform's two limits. With the default limits, a
// setting of 0.5 gives 60 on desktop and 51 on mobile.
float FirstPersonCamera::Sensitivity() const {
    return _platform->IsDesktop() ? Lerp(_desktopSensitivityMin, _desktopSensitivityMax, _settings->Sensitivity())
                                  : Lerp(_mobileSensitivityMin, _mobileSensitivityMax, _settings->Sensitivity());
}

void FirstPersonCamera::StartObserve(const Ref<SceneObject>& point) {
    if (!point) {
        return;
    }
    _observeTarget = point;
    _isObserving = true;
    if (_cursorService) {
        _cursorService->ShowCursor();
    }
}

void FirstPersonCamera::StopObserve() {
    _observeTarget = nullptr;
    _isObserving = false;
    if (_cursorService) {
        _cursorService->HideCursor();
    }
    // The saved pose is relative to the body, so the parent goes back first. _verticalRotation is
    // left alone, and the next Look therefore returns to the tilt held before observing.
    Object().SetParent(_originalParent.Get());
    Object().SetLocalPosition(_originalLocalPosition);
    Object().SetLocalRotation(_originalLocalRotation);
}

void FirstPersonCamera::Look(float deltaTime) {
    // _lookInputVelocity carries the damping from frame to frame and belongs to SmoothDamp alone.
    _currentLookInput =
        SmoothDamp(_currentLookInput, _inputService->LookInput(), _lookInputVelocity, _rotationSmoothness, deltaTime);
    const Vec2 turn = _currentLookInput * Sensitivity() * deltaTime;
    _originalParent->SetLocalRotation(_originalParent->LocalRotation() * AngleAxis(turn.x, WorldUp));
    // The stored angle itself is clamped, so no excess builds up. With a limit of 10, an angle of
    // 9 and a turn.y of -3 end at 10, and turning back takes effect at once.
    _verticalRotation = std::clamp(_verticalRotation - turn.y, -_verticalRotationLimit, _verticalRotationLimit);
    Object().SetLocalRotation(AngleAxis(_verticalRotation, WorldRight));
}

void FirstPersonCamera::Bob(float deltaTime) {
    if (!_characterMovement->IsGrounded() || !_characterMovement->IsMoving()) {
        _bobTimer = 0.0f;
        // Eases back to rest instead of snapping: at 60 frames a second, each frame closes a
        // twelfth of the distance.
        Object().SetLocalPosition(Lerp(Object().LocalPosition(), _originalLocalPosition, deltaTime * 5.0f));
        return;
    }
    // Running at 10 against a walk of 5 gives a pace of 2, which doubles both the rate and the
    // size of the bob. Describe keeps the walking speed at 0.01 or more, so the division holds.
    const float pace = _characterMovement->CurrentSpeed() / _characterMovement->WalkSpeed();
    _bobTimer += _bobFrequency * pace * deltaTime;
    // The sideways swing runs at half the rate of the vertical one, so the head traces a figure of
    // eight, one side for each bob.
    const Vec3 sway(0.3f * std::cos(_bobTimer / 2.0f), std::sin(_bobTimer), 0.0f);
    Object().SetLocalPosition(_originalLocalPosition + sway * pace * _bobAmplitude);
}

void FirstPersonCamera::Observe(float deltaTime) {
    if (!_observeTarget) {
        StopObserve();
        return;
    }
    if (!_originalParent) {
        // The body was destroyed while the camera was detached from it.
        Object().Destroy();
        return;
    }
    // Without a parent, the camera is not carried along or turned by the body, and can ease in
    // world space towards the place where the head belongs.
    Object().SetParent(nullptr);
    const float fraction = deltaTime * _observeSmoothness;
    Object().SetPosition(Lerp(Object().Position(), _originalParent->TransformPoint(_originalLocalPosition), fraction));
    const Vec3 direction = _observeTarget->Position() - Object().Position();
    // Almost on top of the target there is no direction to look along, so the rotation stays as it
    // is.
    if (LengthSquared(direction) >= 1e-10f) {
        Object().SetRotation(Slerp(Object().Rotation(), LookRotation(direction), fraction));
    }
}

}  // namespace Orvane::Character
