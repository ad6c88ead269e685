#pragma once

#include "Engine/Scene/Listed.h"

namespace Orvane::Engine {

/// The linear light that falls on a surface facing the world's +X, -X, +Y, -Y, +Z and -Z.
using AmbientCube = std::array<Vec3, 6>;

/// The baked light at a point, for meshes that have no lightmap. Only a model's node brings one.
class LightProbe : public Listed<LightProbe> {
public:
    explicit LightProbe(const AmbientCube& light) : _light(light) {}

    const AmbientCube& Cube() const { return _light; }

private:
    AmbientCube _light;
};

}  // namespace Orvane::Engine
