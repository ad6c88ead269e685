#pragma once

#include "Engine/Scene/Listed.h"

namespace Orvane::Engine {

/// A real-time point light. It casts no shadow.
class Light : public Listed<Light> {
public:
    void Describe(Fields& fields) override;
    void DrawGizmos(Gizmos& gizmos) const override;

    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }
    Vec3 LinearColor() const { return _color; }
    void SetLinearColor(Vec3 color) { _color = color; }

private:
    Vec3 _color = One;
    float _intensity = 1.0f;
    float _range = 5.0f;  ///< Metres at which it has faded to nothing.
};

}  // namespace Orvane::Engine
