#include "Engine/Rendering/Gl/RenderTargets.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Orvane::Engine {
namespace {

/// Every OpenGL ES 3.0 device offers this many.
constexpr int Samples = 4;

void AttachSamples(GLuint renderbuffer, GLenum format, GLenum attachment, Int2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

ImageTarget::ImageTarget(Int2 size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

RenderTargets::RenderTargets(Int2 frameSize) : size(frameSize), resolved(size), outlined(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    AttachSamples(sceneColor, GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
    AttachSamples(sceneDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("the graphics driver cannot draw at {}x{}", size.x, size.y));
    }
}

void RenderTargets::Copy(GLuint fromFramebuffer, GLuint toFramebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fromFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toFramebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Orvane::Engine
