#pragma once

#include "Engine/Core/Gizmos.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/FrameStats.h"
#include "Engine/Rendering/Gl/Program.h"
#include "Engine/Rendering/Gl/TextureCache.h"

namespace Orvane::Engine {

/// Draws the UI's quads and the gizmos' lines. Whether depth hides them is left to the caller.
class OverlayPass {
public:
    OverlayPass(TextureCache& textures, FrameStats& stats);

    void Draw(const DrawList& list, const Mat4& toClip);
    void Draw(const Gizmos& gizmos, const Mat4& toClip);

private:
    void Begin(std::span<const DrawList::Vertex> vertices);
    void Use(const Texture* texture, const Mat4& toClip);

    TextureCache& _textures;
    FrameStats& _stats;
    Program _plain;
    Program _textured;
    GlVertexArray _layout;
    GlBuffer _vertices;
};

}  // namespace Orvane::Engine
