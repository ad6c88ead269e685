/*
 * Allocates the textures, renderbuffers and framebuffers for one frame size, and copies between
 * framebuffers of that size. With multisampling, depth and stencil belong to the multisampled
 * framebuffer, and Copy resolves it; without, the two pictures share them.
 */
#include "Engine/Rendering/Gl/RenderTargets.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Orvane::Engine {

ImageTarget::ImageTarget(Int2 size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    // Reads past the border give the edge's colour instead of wrapping to the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

// The pictures are built from the member size, which is declared before them and so is set first.
RenderTargets::RenderTargets(Int2 frameSize, AntiAliasing antiAliasing) : size(frameSize), scene(size), smoothed(size) {
    // Every OpenGL ES 3.0 device offers four.
    const int sampleCount = antiAliasing == AntiAliasing::Multisample ? 4 : 0;
    const auto allocate = [&](GLuint renderbuffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        // A count of 0 gives ordinary storage, which matches the pictures' single-sampled
        // textures; a framebuffer's attachments must agree on their samples.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, format, size.x, size.y);
    };
    const auto attach = [](GLuint framebuffer, GLenum attachment, GLuint renderbuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    allocate(depthAndStencil, GL_DEPTH24_STENCIL8);
    if (sampleCount > 0) {
        allocate(samples, GL_RGBA8);
        attach(multisampled, GL_COLOR_ATTACHMENT0, samples);
        attach(multisampled, GL_DEPTH_STENCIL_ATTACHMENT, depthAndStencil);
    } else {
        attach(scene.framebuffer, GL_DEPTH_STENCIL_ATTACHMENT, depthAndStencil);
        attach(smoothed.framebuffer, GL_DEPTH_STENCIL_ATTACHMENT, depthAndStencil);
    }
    // This asks about the framebuffer that attach bound last: the multisampled one, or else the
    // smoothed picture's.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("the graphics driver cannot draw at {}x{}", size.x, size.y));
    }
}

void RenderTargets::Copy(GLuint fromFramebuffer, GLuint toFramebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fromFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toFramebuffer);
    // Both rectangles are the same, as resolving samples demands. An enabled scissor test would
    // clip the copy.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Orvane::Engine
