#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Gl/GlObject.h"

namespace Orvane::Engine {

/// A picture that can be drawn into and then read as a texture.
struct ImageTarget {
    explicit ImageTarget(Int2 size);

    GlTexture texture;
    GlFramebuffer framebuffer;
};

/// What a frame of one size is drawn into on its way to the window.
struct RenderTargets {
    explicit RenderTargets(Int2 frameSize);

    /// Copies a whole picture, resolving its samples.
    void Copy(GLuint fromFramebuffer, GLuint toFramebuffer) const;

    Int2 size;
    GlRenderbuffer sceneColor;
    GlRenderbuffer sceneDepth;
    GlFramebuffer scene;  ///< Multisampled.
    ImageTarget resolved;
    ImageTarget outlined;
};

}  // namespace Orvane::Engine
