#pragma once

#include "Engine/Tween/Tween.h"

namespace Orvane::Common {

enum class Axis { X, Y, Z };

constexpr auto EnumNames(Axis) { return std::array{"X", "Y", "Z"}; }

/// A door leaf that swings open when the player or the companion comes near, and shut behind them.
class Door : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void DrawGizmos(Engine::Gizmos& gizmos) const override;

    bool IsLocked() const { return _locked; }
    /// A locked door closes and stays closed.
    void SetLocked(bool locked);

private:
    void CheckPresence();
    void SwingTo(float angle);
    void SetAngle(float angle);
    Engine::Routine CloseLater();

    float _openAngle = 90.0f;  ///< Degrees.
    float _duration = 0.8f;    ///< Seconds, of every swing however short.
    Engine::Ease _easeType = Engine::Ease::OutSine;
    Axis _rotationAxis = Axis::Y;
    float _detectionRadius = 1.5f;
    Engine::Vec3 _detectionOffset{-0.53f, 1.06f, 0.0f};  ///< In the leaf's own space, so the sphere swings with it.
    Engine::LayerMask _detectionMask = Engine::AllLayers;
    float _checkInterval = 0.25f;  ///< Seconds.
    float _closingDelay = 0.5f;    ///< Seconds.

    Engine::Quat _closedRotation = Engine::NoRotation;
    float _currentAngle = 0.0f;
    bool _locked = false;
    bool _playerNearby = false;
    double _lastCheckTime = 0.0;
    Engine::TweenHandle _motionHandle;
    Engine::RoutineHandle _delayedClose;
};

}  // namespace Orvane::Common
