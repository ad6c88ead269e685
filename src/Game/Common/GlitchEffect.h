#pragma once

#include "Engine/Rendering/PostProcessVolume.h"
#include "Engine/Tween/Curve.h"

namespace Orvane::Common {

/// Drives the digital and analog glitches of a post-processing volume, either of which may be missing.
class GlitchEffect : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate() override;

    /// A run fades out by itself when its time is up.
    void Play();
    void Stop();
    /// Fades out, then destroys its object.
    void StopAndDestroy();

private:
    Engine::Routine GlitchProcess();
    Engine::Routine FadeOutEffect();
    Engine::Routine FadeOutAndDestroy();
    void ApplyGlitchParameters(float intensity);
    /// Those of the overrides that exist.
    std::vector<float*> Parameters() const;

    Engine::Ref<Engine::PostProcessVolume> _volume;  ///< By default that of its own object.
    float _effectDuration = 1.5f;                    ///< Seconds.
    float _fadeOutDuration = 0.7f;
    bool _useCurve = true;
    Engine::Curve _intensityCurve;  ///< Over the run; only the digital intensity and the shake follow it.
    float _minIntensity = 0.0f;
    float _maxIntensity = 0.0f;
    float _minScanLineJitter = 0.0f;
    float _maxScanLineJitter = 0.0f;
    float _jitterFrequency = 15.0f;  ///< Sweeps from one limit to the other in a second.
    float _minVerticalJump = 0.0f;
    float _maxVerticalJump = 0.0f;
    float _jumpFrequency = 5.0f;  ///< Radians a second.
    float _minHorizontalShake = 0.0f;
    float _maxHorizontalShake = 0.0f;
    float _minColorDrift = 0.0f;
    float _maxColorDrift = 0.0f;
    float _driftFrequency = 10.0f;  ///< Radians a second.

    Engine::RoutineHandle _glitchRoutine;
};

}  // namespace Orvane::Common
