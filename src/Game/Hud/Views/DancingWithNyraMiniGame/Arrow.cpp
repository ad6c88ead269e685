/*
 * Animates one arrow through two tween handles, one for the fall and one for the pulse of a hit.
 * Initialize must run before each use, since it clears the hit mark and records the scale that the
 * pulse and Stop return to.
 */
#include "Game/Hud/Views/DancingWithNyraMiniGame/Arrow.h"

namespace Orvane::Hud::Views {

using namespace Engine;

void Arrow::Describe(Fields& fields) {
    fields.Optional("increaseBeforeClickAnimationTime", _increaseBeforeClickAnimationTime, 0.0f);
    fields.Optional("increaseEase", _increaseEase);
    fields.Optional("scaleInIncrease", _scaleInIncrease);
    fields.Optional("decreaseBeforeClickAnimationTime", _decreaseBeforeClickAnimationTime, 0.0f);
    fields.Optional("decreaseEase", _decreaseEase);
}

void Arrow::Initialize(int fallingLineNumber) {
    _fallingLineNumber = fallingLineNumber;
    // The scale found here becomes the resting size, so a reused arrow must already be back at it;
    // the pulse ends there and Stop sets it.
    _startScale = Object().LocalScale();
    _isHit = false;
}

void Arrow::MoveArrow(Vec3 targetPosition, float movingTime, Ease moveEase, std::function<void()> callback) {
    _moveHandler = Tween(Object().LocalPosition(), targetPosition, movingTime)
                       .WithEase(moveEase)
                       .OnComplete(std::move(callback))
                       .Bind(&Object(), &SceneObject::SetLocalPosition);
}

void Arrow::PlayIncreaseAnimationInClick(std::function<void()> callback) {
    _isHit = true;
    // Cancelling drops the fall's callback, so the caller hears of this arrow once, from the end
    // of the pulse.
    _moveHandler.Cancel();
    Tween grow(_startScale, _scaleInIncrease, _increaseBeforeClickAnimationTime);
    Tween shrink(_scaleInIncrease, _startScale, _decreaseBeforeClickAnimationTime);
    _pulseHandler = Sequence()
                        .Append(grow.WithEase(_increaseEase), &Object(), &SceneObject::SetLocalScale)
                        .Append(shrink.WithEase(_decreaseEase).OnComplete(std::move(callback)), &Object(),
                                &SceneObject::SetLocalScale)
                        .Run();
}

void Arrow::Stop() {
    _moveHandler.Cancel();
    _pulseHandler.Cancel();
    Object().SetLocalScale(_startScale);
}

}  // namespace Orvane::Hud::Views
