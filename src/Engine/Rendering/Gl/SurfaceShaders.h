#pragma once

#include "Engine/Rendering/Gl/Program.h"

#include <compare>

namespace Orvane::Engine {

/// What one variant of the surface shader does. Every pixel pays for each, so each is compiled in only when needed.
struct SurfaceFeatures {
    bool texture = false;
    bool emissionTexture = false;
    bool vertexColors = false;
    bool lightmap = false;
    bool probes = false;
    bool lights = false;
    bool fog = false;
    bool cutout = false;
    bool transparent = false;
    /// For a dense mesh, such as a character's, which takes its lights at the vertices.
    bool vertexLights = false;

    auto operator<=>(const SurfaceFeatures&) const = default;
};

/// The variants of the one shader that draws every mesh, each compiled at its first use.
class SurfaceShaders {
public:
    static constexpr std::size_t MaxLights = 8;
    static constexpr int AlbedoUnit = 0;
    static constexpr int LightmapUnit = 1;
    static constexpr int EmissionUnit = 2;

    /// Makes the variant current.
    Program& Use(const SurfaceFeatures& features);

private:
    std::map<SurfaceFeatures, Program> _variants;
};

}  // namespace Orvane::Engine
