/*
 * Expands quads and line segments into streamed vertices and draws them, blended, into whichever
 * framebuffer is bound. The two Draw overloads and Rehearse go through Begin, which uploads the
 * vertices and sets the blending, and then through Use, which picks the plain or the textured
 * program and sets its matrix. They share one vertex array and one buffer, whose contents Begin
 * replaces, so a second Begin must wait until the first one's draws are issued. Blending stays on
 * and depth writes stay off afterwards.
 */
#include "Engine/Rendering/Gl/OverlayPass.h"

namespace Orvane::Engine {
namespace {

// The four vertices run round the quad, so its two triangles share the diagonal from 0 to 2.
constexpr std::array<std::size_t, 6> QuadCorners{0, 1, 2, 0, 2, 3};

// Colours leave here multiplied by their alpha, as the GL_ONE source factor in Begin requires: (1,
// 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    vUv = uv;
    vColor = vec4(color.rgb, 1.0) * clamp(color.a, 0.0, 1.0);
}
)";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D image;
in vec2 vUv;
in vec4 vColor;
out vec4 pixel;

void main() {
#ifdef TEXTURE
    // The bias keeps shrunken icons and slanted text crisp.
    pixel = texture(image, vUv, -0.5) * vColor;
#else
    pixel = vColor;
#endif
}
)";

}  // namespace

OverlayPass::OverlayPass(TextureCache& textures, FrameStats& stats)
    : _textures(textures),
      _stats(stats),
      _plain("", VertexShader, FragmentShader),
      _textured("#define TEXTURE\n", VertexShader, FragmentShader) {
    using Vertex = DrawList::Vertex;
    glBindVertexArray(_layout);
    // glVertexAttribPointer records the buffer bound at that moment, so this comes before the
    // loop. Begin refills the same buffer object, which keeps the pointers valid.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    GLuint location = 0;
    for (const auto& [size, offset] : {std::pair(3, offsetof(Vertex, position)), std::pair(2, offsetof(Vertex, uv)),
                                       std::pair(4, offsetof(Vertex, color))}) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
    }
}

void OverlayPass::Draw(const DrawList& list, const Mat4& toClip) {
    if (list.vertices.empty()) {
        return;
    }
    std::vector<DrawList::Vertex> corners;
    corners.reserve(list.vertices.size() / 4 * QuadCorners.size());
    // A remainder of fewer than four vertices is left out, which also keeps the corner lookups
    // inside the list.
    for (std::size_t quad = 0; quad + 4 <= list.vertices.size(); quad += 4) {
        for (const std::size_t corner : QuadCorners) {
            corners.push_back(list.vertices[quad + corner]);
        }
    }
    Begin(corners);
    // Batches count the list's vertices, four to a quad, but the buffer holds six. A batch from
    // vertex 8 with 4 vertices is drawn from corner 12 with 6 corners.
    const auto cornersOf = [](std::size_t vertices) { return static_cast<int>(vertices / 4 * QuadCorners.size()); };
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.texture) {
            _textures.Bind(0, *batch.texture, TextureCache::Use::Overlay);
        }
        Use(batch.texture != nullptr, toClip);
        glDrawArrays(GL_TRIANGLES, cornersOf(batch.firstVertex), cornersOf(batch.vertexCount));
        _stats.triangles += cornersOf(batch.vertexCount) / 3;
        ++_stats.drawCalls;
    }
}

void OverlayPass::Draw(const Gizmos& gizmos, const Mat4& toClip) {
    std::vector<DrawList::Vertex> ends;
    for (const Gizmos::Segment& segment : gizmos.Segments()) {
        ends.push_back({segment.from, Vec2(0.0f), segment.color});
        ends.push_back({segment.to, Vec2(0.0f), segment.color});
    }
    if (!ends.empty()) {
        Begin(ends);
        Use(false, toClip);
        glDrawArrays(GL_LINES, 0, static_cast<int>(ends.size()));
        ++_stats.drawCalls;
    }
}

void OverlayPass::Begin(std::span<const DrawList::Vertex> vertices) {
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The colour is already multiplied by alpha; the framebuffer's own alpha is kept as it is.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(), GL_STREAM_DRAW);
}

std::set<std::optional<TextureCache::Shape>> OverlayPass::Shapes(const DrawList& list) {
    std::set<std::optional<TextureCache::Shape>> shapes;
    for (const DrawList::Batch& batch : list.batches) {
        shapes.insert(batch.texture ? std::optional(TextureCache::ShapeOf(*batch.texture, TextureCache::Use::Overlay))
                                    : std::nullopt);
    }
    return shapes;
}

void OverlayPass::Rehearse(const std::optional<TextureCache::Shape>& texture) {
    // Six equal corners make triangles without area, so the draw call is issued but colours no
    // pixel.
    const std::array<DrawList::Vertex, QuadCorners.size()> corners{};
    Begin(corners);
    if (texture) {
        _textures.BindStandIn(0, *texture);
    }
    Use(texture.has_value(), Mat4(1.0f));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(corners.size()));
}

void OverlayPass::Use(bool isTextured, const Mat4& toClip) {
    Program& program = isTextured ? _textured : _plain;
    program.Use();
    program.Set("toClip", toClip);
}

}  // namespace Orvane::Engine
