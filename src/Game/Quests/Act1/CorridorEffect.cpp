/*
 * Each frame sets the alpha of the corridor's texts from their distance to the first-person
 * camera, and the lens distortion from how far along the start-to-end line that camera is. Start
 * measures the line once, so moving either end later has no effect on it, and takes the camera
 * from the character, which must exist by then.
 */
#include "Game/Quests/Act1/CorridorEffect.h"

#include "Game/Common/TweenExtensions.h"

namespace Orvane::Quests {

using namespace Engine;

void CorridorEffect::Describe(Fields& fields) {
    fields.Required("start", _start);
    fields.Required("end", _end);
    fields.Required("volume", _volume);
    fields.Optional("texts", _texts);
    fields.Optional("maxTextVisibilityDistance", _maxTextVisibilityDistance, 0.01f);
    fields.Optional("maxDistortionIntensity", _maxDistortionIntensity, -1.0f, 1.0f);
}

void CorridorEffect::Validate() {
    if (_texts.empty()) {
        GetTextsInChildren();
    }
}

void CorridorEffect::Inject(Container& container) {
    _characterFactory = container.Resolve<Character::CharacterFactory>();
}

void CorridorEffect::Start() {
    _cameraTransform = _characterFactory->Character()->FirstPersonCamera().Object();
    _corridorLength = glm::distance(_end->Position(), _start->Position());
    _corridorDirection = Normalized(_end->Position() - _start->Position());
}

void CorridorEffect::Update() {
    const Vec3 eye = _cameraTransform->Position();
    for (const auto& text : _texts) {
        Common::SetColorA(*text,
                          Clamp01(1.0f - glm::distance(eye, text->Object().Position()) / _maxTextVisibilityDistance));
    }
    if (LensDistortion* lens = _volume->GetLensDistortion()) {
        const float fromMiddle =
            Clamp01(glm::dot(eye - _start->Position(), _corridorDirection) / _corridorLength) - 0.5f;
        // A parabola that is 0 at both ends and 1 in the middle: a quarter of the way along,
        // fromMiddle is -0.25 and the factor is 1 - 4 * 0.0625 = 0.75, so a maximum of -0.5 gives
        // -0.375.
        lens->intensity = (1.0f - 4.0f * fromMiddle * fromMiddle) * _maxDistortionIntensity;
    }
}

}  // namespace Orvane::Quests
