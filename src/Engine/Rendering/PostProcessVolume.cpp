/*
 * Reads a volume's effects from its fields, each strength with its own bounds.
 */
#include "Engine/Rendering/PostProcessVolume.h"

namespace Orvane::Engine {

void LensDistortion::Describe(Fields& fields) { fields.Optional("intensity", intensity, -1.0f, 1.0f); }

void DigitalGlitch::Describe(Fields& fields) { fields.Optional("intensity", intensity, 0.0f, 1.0f); }

void AnalogGlitch::Describe(Fields& fields) {
    fields.Optional("scanLineJitter", scanLineJitter, 0.0f, 1.0f);
    fields.Optional("verticalJump", verticalJump, 0.0f, 1.0f);
    fields.Optional("horizontalShake", horizontalShake, 0.0f, 1.0f);
    fields.Optional("colorDrift", colorDrift, 0.0f, 1.0f);
}

// The members are optionals, so an effect that is not authored stays empty, which is not the same
// as one authored with an intensity of 0.
void PostProcessVolume::Describe(Fields& fields) {
    fields.Optional("lensDistortion", _lensDistortion);
    fields.Optional("digitalGlitch", _digitalGlitch);
    fields.Optional("analogGlitch", _analogGlitch);
}

}  // namespace Orvane::Engine
