#pragma once

#include "Engine/Rendering/FrameStats.h"
#include "Engine/Rendering/Gl/Program.h"
#include "Engine/Rendering/Outline.h"

namespace Orvane::Engine {

/// The sum of the enabled post-processing volumes.
struct PostEffects {
    explicit PostEffects(const World& world);

    bool HasGlitch() const { return digital != 0.0f || analog != Vec4(0.0f); }
    bool IsActive() const { return lens != 0.0f || HasGlitch(); }

    float lens = 0.0f;
    float digital = 0.0f;
    Vec4 analog{0.0f};  ///< Scan-line jitter, vertical jump, horizontal shake, colour drift.
    double time = 0.0;
};

/// The passes that read a finished picture of the scene and draw into the bound framebuffer of the same size.
class ScreenPasses {
public:
    explicit ScreenPasses(FrameStats& stats) : _stats(stats) {}

    /// Anti-aliases the bound framebuffer, which must hold a copy of the picture and a clear stencil.
    void SmoothEdges(GLuint picture, Int2 size);
    /// Blends a rim round whatever has alpha in the picture, which lies within `area` (from -1 to 1).
    void DrawOutline(GLuint picture, Int2 size, const Rect& area, const Outline& outline);
    void DrawEffects(GLuint picture, const PostEffects& effects);
    /// The product of two pictures: the yardstick of the benchmark.
    void DrawProduct(GLuint picture, GLuint other);

private:
    Program& Use(std::optional<Program>& program, std::string_view prelude, std::string_view fragmentShader);
    void Cover(GLuint picture);

    FrameStats& _stats;
    GlVertexArray _noAttributes;
    std::optional<Program> _findEdges;
    std::optional<Program> _smoothEdges;
    std::optional<Program> _outline;
    std::optional<Program> _lens;
    std::optional<Program> _glitch;
    std::optional<Program> _product;
};

}  // namespace Orvane::Engine
