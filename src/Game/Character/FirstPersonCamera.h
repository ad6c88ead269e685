#pragma once

#include "Engine/Rendering/Camera.h"
#include "Game/Character/CharacterMovement.h"
#include "Game/Common/Cursor/ICursorService.h"
#include "Game/Platforms/IPlatform.h"
#include "Game/Settings/SettingsModel.h"

namespace Orvane::Character {

/// Turns the body (its object's parent) and tilts the head by the look input, and bobs the head while walking.
/// The cursor is hidden while it does so.
class FirstPersonCamera : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(Input::IInputService& inputService, Common::Cursor::ICursorService& cursorService,
                    const Platforms::IPlatform& platform, const Settings::SettingsModel& settings);
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    Engine::Camera& Camera() const { return *_camera; }
    /// Degrees a second for each unit of look input, at the current setting.
    float Sensitivity() const;

    /// Takes the view from the player, shows the cursor and glides round to watch the point. Null is ignored.
    void StartObserve(const Engine::Ref<Engine::SceneObject>& point);
    void StopObserve();

private:
    void Look(float deltaTime);
    void Bob(float deltaTime);
    void Observe(float deltaTime);

    Engine::Ref<CharacterMovement> _characterMovement;
    Engine::Ref<Engine::Camera> _camera;
    float _desktopSensitivityMax = 100.0f;
    float _desktopSensitivityMin = 20.0f;
    float _mobileSensitivityMax = 100.0f;
    float _mobileSensitivityMin = 2.0f;
    float _verticalRotationLimit = 10.0f;  ///< Degrees, both ways.
    float _bobFrequency = 1.5f;            ///< Radians a second at walking speed.
    float _bobAmplitude = 0.02f;           ///< Metres.
    float _rotationSmoothness = 0.1f;      ///< Seconds; the view lags the hand by about this much.
    float _observeSmoothness = 5.0f;       ///< Per second.

    Input::IInputService* _inputService = nullptr;
    Common::Cursor::ICursorService* _cursorService = nullptr;
    const Platforms::IPlatform* _platform = nullptr;
    const Settings::SettingsModel* _settings = nullptr;

    float _verticalRotation = 0.0f;
    Engine::Vec2 _currentLookInput{0.0f};
    Engine::Vec2 _lookInputVelocity{0.0f};
    float _bobTimer = 0.0f;
    Engine::Vec3 _originalLocalPosition = Engine::Zero;
    Engine::Quat _originalLocalRotation = Engine::NoRotation;
    Engine::Ref<Engine::SceneObject> _originalParent;
    bool _isObserving = false;
    Engine::Ref<Engine::SceneObject> _observeTarget;
};

}  // namespace Orvane::Character
