#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

namespace Orvane::Engine {

/// Owns the name of a GL object, which must die before its context does.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Whether the processor does the drawing, for want of a GPU.
inline bool IsSoftwareDriver() {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
}

/// What every context that the renderer draws in keeps from its start. The driver's shaders depend on it.
inline void SetFixedState() { glDisable(GL_DITHER); }

inline void SetCapability(GLenum capability, bool isOn) { (isOn ? glEnable : glDisable)(capability); }

/// GL takes an offset into a buffer in the place of a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace Orvane::Engine
