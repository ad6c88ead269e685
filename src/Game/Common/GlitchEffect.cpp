/*
 * Writes glitch strengths into a volume's overrides frame by frame for a set time, then scales
 * them down to zero. One routine handle covers both the run and the fade that ends it, while a
 * stop ends that routine and starts a fade of its own. Fades reach the overrides through a list of
 * pointers to their values, so they need not know which override a value belongs to.
 */
#include "Game/Common/GlitchEffect.h"

namespace Orvane::Common {

using namespace Engine;

void GlitchEffect::Describe(Fields& fields) {
    fields.Optional("volume", _volume);
    fields.Optional("effectDuration", _effectDuration);
    fields.Optional("fadeOutDuration", _fadeOutDuration);
    fields.Optional("useCurve", _useCurve);
    fields.Optional("intensityCurve", _intensityCurve);
    fields.Optional("minIntensity", _minIntensity);
    fields.Optional("maxIntensity", _maxIntensity);
    fields.Optional("minScanLineJitter", _minScanLineJitter);
    fields.Optional("maxScanLineJitter", _maxScanLineJitter);
    fields.Optional("jitterFrequency", _jitterFrequency);
    fields.Optional("minVerticalJump", _minVerticalJump);
    fields.Optional("maxVerticalJump", _maxVerticalJump);
    fields.Optional("jumpFrequency", _jumpFrequency);
    fields.Optional("minHorizontalShake", _minHorizontalShake);
    fields.Optional("maxHorizontalShake", _maxHorizontalShake);
    fields.Optional("minColorDrift", _minColorDrift);
    fields.Optional("maxColorDrift", _maxColorDrift);
    fields.Optional("driftFrequency", _driftFrequency);
}

void GlitchEffect::Validate() {
    if (!_volume) {
        _volume = Object().GetComponent<PostProcessVolume>();
    }
    // The other methods use the volume without a check, so its absence has to be caught here.
    if (!_volume) {
        throw ContentError("this object has no PostProcessVolume");
    }
}

void GlitchEffect::Play() {
    Stop();
    _glitchRoutine = StartRoutine(GlitchProcess());
}

void GlitchEffect::Stop() {
    // A second call finds the run already stopped and starts no second fade.
    if (_glitchRoutine.IsRunning()) {
        _glitchRoutine.Stop();
        StartRoutine(FadeOutEffect());
    }
}

void GlitchEffect::StopAndDestroy() {
    _glitchRoutine.Stop();
    StartRoutine(FadeOutAndDestroy());
}

Routine GlitchEffect::GlitchProcess() {
    // The fraction stays below 1, as the loop ends once the time is used up. A duration of zero
    // skips the loop, so nothing is divided by zero and the fade follows at once.
    for (float elapsed = 0.0f; elapsed < _effectDuration;) {
        const float fraction = elapsed / _effectDuration;
        ApplyGlitchParameters(_useCurve ? _intensityCurve.Evaluate(fraction) : fraction);
        elapsed += Time().Delta();
        co_await NextFrame();
    }
    // The run lasts until its fade has ended, so that a stop meanwhile fades on from where it is.
    co_await FadeOutEffect();
}

Routine GlitchEffect::FadeOutEffect() {
    // The starting values are kept because each step scales them afresh; scaling the current
    // values would compound. With 0.8 recorded and a fade of 0.7 seconds, the value after 0.35
    // seconds is 0.8 * 0.5 = 0.4. The pointers are held across frames, so the overrides must last
    // as long as the fade.
    std::vector<std::pair<float*, float>> recorded;
    for (float* parameter : Parameters()) {
        recorded.emplace_back(parameter, *parameter);
    }
    const auto scaleBy = [&recorded](float share) {
        for (const auto& [parameter, value] : recorded) {
            *parameter = value * share;
        }
    };
    for (float fadeTime = 0.0f; fadeTime < _fadeOutDuration;) {
        scaleBy(1.0f - fadeTime / _fadeOutDuration);
        fadeTime += Time().Delta();
        co_await NextFrame();
    }
    // The loop ends before the share reaches zero, so the exact zero is set here. It is also the
    // one step taken when the fade has no length.
    scaleBy(0.0f);
}

Routine GlitchEffect::FadeOutAndDestroy() {
    co_await FadeOutEffect();
    Object().Destroy();
}

void GlitchEffect::ApplyGlitchParameters(float intensity) {
    if (DigitalGlitch* digital = _volume->GetDigitalGlitch()) {
        digital->intensity = Lerp(_minIntensity, _maxIntensity, intensity);
    }
    if (AnalogGlitch* analog = _volume->GetAnalogGlitch()) {
        // The waves follow the clock and not the run's own time, so they do not begin again with
        // each run.
        const auto now = static_cast<float>(Time().Now());
        analog->scanLineJitter = Lerp(_minScanLineJitter, _maxScanLineJitter, PingPong(now * _jitterFrequency));
        // Without its sign the sine peaks twice a cycle: at 5 radians a second, the jump returns
        // to its minimum about every 0.63 seconds.
        analog->verticalJump = Lerp(_minVerticalJump, _maxVerticalJump, std::abs(std::sin(now * _jumpFrequency)));
        analog->horizontalShake = Lerp(_minHorizontalShake, _maxHorizontalShake, intensity);
        // Shifts the sine from -1..1 to 0..1, so a sine of 0 gives the middle of the two limits.
        analog->colorDrift = Lerp(_minColorDrift, _maxColorDrift, (std::sin(now * _driftFrequency) + 1.0f) * 0.5f);
    }
}

std::vector<float*> GlitchEffect::Parameters() const {
    std::vector<float*> parameters;
    if (AnalogGlitch* analog = _volume->GetAnalogGlitch()) {
        parameters = {&analog->scanLineJitter, &analog->verticalJump, &analog->horizontalShake, &analog->colorDrift};
    }
    if (DigitalGlitch* digital = _volume->GetDigitalGlitch()) {
        parameters.push_back(&digital->intensity);
    }
    return parameters;
}

}  // namespace Orvane::Common
