#pragma once

#include "Engine/Tween/Tween.h"

namespace Orvane::Hud::Views {

/// An arrow of the dance: it falls down a lane, and stops and pulses when it is hit.
class Arrow : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// Before each fall.
    void Initialize(int fallingLineNumber);

    /// From 1.
    int FallingLineNumber() const { return _fallingLineNumber; }
    bool IsHit() const { return _isHit; }

    /// The position is local. The callback comes at the end of the fall, unless the arrow is hit first.
    void MoveArrow(Engine::Vec3 targetPosition, float movingTime, Engine::Ease moveEase,
                   std::function<void()> callback);
    void PlayIncreaseAnimationInClick(std::function<void()> callback);
    /// Ends the fall or the pulse without its callback, and gives the arrow back its size.
    void Stop();

private:
    float _increaseBeforeClickAnimationTime = 0.5f;  ///< Seconds.
    Engine::Ease _increaseEase = Engine::Ease::OutQuad;
    Engine::Vec3 _scaleInIncrease = Engine::One;
    float _decreaseBeforeClickAnimationTime = 0.5f;  ///< Seconds.
    Engine::Ease _decreaseEase = Engine::Ease::OutQuad;

    Engine::Vec3 _startScale = Engine::One;
    Engine::TweenHandle _moveHandler;
    Engine::TweenHandle _pulseHandler;
    int _fallingLineNumber = 0;
    bool _isHit = false;
};

}  // namespace Orvane::Hud::Views
