#pragma once

#include "Engine/Scene/Listed.h"

namespace Orvane::Engine {

struct LensDistortion {
    float intensity = 0.0f;  ///< From -1, which stretches the edges away, to 1, which bulges the middle.

    void Describe(Fields& fields);
};

struct DigitalGlitch {
    float intensity = 0.0f;  ///< From 0 to 1: how many blocks of the picture are torn out of place.

    void Describe(Fields& fields);
};

/// Each from 0 to 1.
struct AnalogGlitch {
    float scanLineJitter = 0.0f;
    float verticalJump = 0.0f;
    float horizontalShake = 0.0f;
    float colorDrift = 0.0f;

    void Describe(Fields& fields);
};

/// Full-screen effects on the scene, wherever the camera is; the screen UI is untouched. Enabled volumes add up.
class PostProcessVolume : public Listed<PostProcessVolume> {
public:
    void Describe(Fields& fields) override;

    /// Each is null when the volume does not author that effect.
    LensDistortion* GetLensDistortion() { return _lensDistortion ? &*_lensDistortion : nullptr; }
    DigitalGlitch* GetDigitalGlitch() { return _digitalGlitch ? &*_digitalGlitch : nullptr; }
    AnalogGlitch* GetAnalogGlitch() { return _analogGlitch ? &*_analogGlitch : nullptr; }

private:
    std::optional<LensDistortion> _lensDistortion;
    std::optional<DigitalGlitch> _digitalGlitch;
    std::optional<AnalogGlitch> _analogGlitch;
};

}  // namespace Orvane::Engine
