#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/AntiAliasing.h"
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
    RenderTargets(Int2 frameSize, AntiAliasing antiAliasing);

    /// Copies a whole picture, resolving any samples, and leaves the second framebuffer bound for drawing.
    void Copy(GLuint fromFramebuffer, GLuint toFramebuffer) const;

    Int2 size;
    GlRenderbuffer depthAndStencil;
    GlRenderbuffer samples;
    GlFramebuffer multisampled;  ///< Not for the edge filter, with which the two pictures have the depth and stencil.
    ImageTarget scene;
    ImageTarget smoothed;
};

}  // namespace Orvane::Engine
