#pragma once

#include "Engine/Core/Gizmos.h"
#include "Engine/Rendering/AntiAliasing.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/FrameStats.h"
#include "Engine/Rendering/SideContext.h"

#include <functional>

namespace Orvane::Engine {

class Camera;
class World;

/// Draws into the default framebuffer of the current OpenGL ES 3.0 context, which must outlive it.
class Renderer {
public:
    /// Without a choice of anti-aliasing it takes the one that suits the driver. Side contexts let a new scene's first
    /// frame have the driver compile its shaders side by side; without a maker it compiles them one at a time.
    Renderer(std::optional<AntiAliasing> antiAliasing, SideContextMaker makeSideContext);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    FrameStats Draw(const World& world, const Overlay& overlay, const Gizmos& gizmos, Int2 size);
    /// One full-screen pass with two textures, against which the benchmark measures frames.
    void DrawYardstick(Int2 size);
    /// Of the meshes that a frame through this camera would draw, without drawing them.
    int CountTriangles(const Camera& camera);
    /// Waits until everything has been drawn.
    static void Finish();
    /// What was last drawn.
    static Texture ReadPixels(Int2 size);

private:
    struct Passes;

    void Begin(Int2 size);
    /// Returns the part of the screen that outlined meshes cover.
    std::optional<Rect> DrawScene(const Camera& camera, const Overlay& overlay, const Gizmos& gizmos);
    /// Copies the scene's picture to be smoothed, and smooths it there.
    void SmoothEdges();
    /// Does one of the steps that the first frame will take after its scene, while it waits for the scene's images to
    /// decode: a step's first time compiles the driver's shaders for it. Returns false when none is left.
    bool TakeStepAhead();
    void Rehearse(const Camera& camera, const Overlay& overlay);
    void Compose(const World& world, const std::optional<Rect>& outlined);

    AntiAliasing _antiAliasing;
    std::unique_ptr<Passes> _passes;
    std::vector<std::function<void()>> _stepsAhead;
};

}  // namespace Orvane::Engine
