/*
 * Moves one blend shape through a blink: closing, a short hold shut, opening, then a random wait.
 * A single timestamp gates Update for both the wait and the hold, so nothing is written to the
 * mesh until it passes. The two flags then tell whether to start a blink, close or open.
 */
#include "Game/Nyra/NyraBlinkingEyes.h"

#include "Engine/Core/Random.h"

namespace Orvane::Nyra {

using namespace Engine;

void NyraBlinkingEyes::Describe(Fields& fields) {
    fields.Required("meshRenderer", _meshRenderer);
    fields.Optional("blendShapeName", _blendShapeName);
    fields.Optional("minBlinkInterval", _minBlinkInterval, 0.1f);
    fields.Optional("maxBlinkInterval", _maxBlinkInterval, 0.1f);
    fields.Optional("blinkDuration", _blinkDuration, 0.01f, 0.3f);
    fields.Optional("blinkHoldTime", _blinkHoldTime, 0.01f, 0.1f);
}

void NyraBlinkingEyes::Start() {
    _blendShapeIndex = _meshRenderer->BlendShapeIndex(_blendShapeName);
    ResetBlinkTimer();
}

void NyraBlinkingEyes::Update() {
    if (Time().Now() < _nextBlinkTime) {
        return;
    }
    if (_isBlinking) {
        UpdateBlink();
    } else {
        StartBlink();
    }
}

void NyraBlinkingEyes::ResetBlinkTimer() {
    auto& random = Service<Random>();
    const float factor = random.Range(0.8f, 1.2f);
    const float interval = random.Range(_minBlinkInterval, _maxBlinkInterval);
    const bool isQuickExtraBlink = random.Value() < 0.1f;
    // With the default intervals the wait is 0.8 * 2 = 1.6 to 1.2 * 6 = 7.2 seconds. About one
    // wait in ten is cut to 0.3 of that, so a second blink can follow closely.
    _nextBlinkTime = Time().Now() + factor * interval * (isQuickExtraBlink ? 0.3f : 1.0f);
}

void NyraBlinkingEyes::StartBlink() {
    _isBlinking = true;
    _isClosing = true;
    _blinkProgress = 0.0f;
}

void NyraBlinkingEyes::UpdateBlink() {
    _blinkProgress += Time().Delta() / _blinkDuration;
    const float done = SmoothStep(_blinkProgress);
    _meshRenderer->SetBlendShapeWeight(_blendShapeIndex, 100.0f * (_isClosing ? done : 1.0f - done));
    if (_blinkProgress < 1.0f) {
        return;
    }
    // True once in a blink, when the lids have shut. _isBlinking stays set through the hold, so
    // Update resumes with the opening instead of a new blink.
    if (std::exchange(_isClosing, false)) {
        _blinkProgress = 0.0f;
        _nextBlinkTime = Time().Now() + _blinkHoldTime;
    } else {
        FinishBlink();
    }
}

void NyraBlinkingEyes::FinishBlink() {
    _isBlinking = false;
    ResetBlinkTimer();
}

}  // namespace Orvane::Nyra
