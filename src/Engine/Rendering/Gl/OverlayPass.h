#pragma once

#include "Engine/Core/Gizmos.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/FrameStats.h"
#include "Engine/Rendering/Gl/Program.h"
#include "Engine/Rendering/Gl/TextureCache.h"

#include <set>

namespace Orvane::Engine {

/// Draws the UI's quads and the gizmos' lines. Whether depth hides them is left to the caller.
class OverlayPass {
public:
    OverlayPass(TextureCache& textures, FrameStats& stats);

    void Draw(const DrawList& list, const Mat4& toClip);
    void Draw(const Gizmos& gizmos, const Mat4& toClip);
    /// Of the batches' textures, with none for a plain batch: all that decides the driver's shaders for them.
    static std::set<std::optional<TextureCache::Shape>> Shapes(const DrawList& list);
    /// Draws a quad into the bound framebuffer as a batch with a texture of that shape would be drawn, so that the
    /// driver compiles the same shaders.
    void Rehearse(const std::optional<TextureCache::Shape>& texture);

private:
    void Begin(std::span<const DrawList::Vertex> vertices);
    void Use(bool isTextured, const Mat4& toClip);

    TextureCache& _textures;
    FrameStats& _stats;
    Program _plain;
    Program _textured;
    GlVertexArray _layout;
    GlBuffer _vertices;
};

}  // namespace Orvane::Engine
