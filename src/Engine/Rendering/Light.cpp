/*
 * Reads a point light's fields, turning the colour linear as it is read so that what uses it need
 * not, and draws its reach as a sphere.
 */
#include "Engine/Rendering/Light.h"

#include "Engine/Core/Gizmos.h"

namespace Orvane::Engine {

void Light::Describe(Fields& fields) {
    if (Color color; fields.Optional("color", color)) {
        _color = color.Linear();
    }
    fields.Optional("intensity", _intensity, 0.0f);
    fields.Optional("range", _range, 0.01f);
}

void Light::DrawGizmos(Gizmos& gizmos) const { gizmos.WireSphere(Object().Position(), _range, Gizmos::Yellow); }

}  // namespace Orvane::Engine
