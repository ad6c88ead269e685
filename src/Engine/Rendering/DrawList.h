#pragma once

#include "Engine/Rendering/Texture.h"

namespace Orvane::Engine {

/// Unlit, blended, two-sided quads that the UI hands to the renderer each frame, drawn in order.
struct DrawList {
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    /// One draw call: the texture times the vertices' colours.
    struct Batch {
        const Texture* texture = nullptr;  ///< Null is plain white.
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    /// Four to a quad, in order round it.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

struct Overlay {
    /// In world space: drawn after the scene, hidden by what is in front, untouched by light and fog.
    DrawList world;
    /// In world space too, but never hidden.
    DrawList worldOnTop;
    /// In pixels from the bottom left: drawn last, after post-processing.
    DrawList screen;
};

}  // namespace Orvane::Engine
