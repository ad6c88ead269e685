#pragma once

#include "Engine/Rendering/AntiAliasing.h"
#include "Engine/Rendering/Gl/OverlayPass.h"
#include "Engine/Rendering/Gl/ScenePass.h"
#include "Engine/Rendering/SideContext.h"

#include <atomic>
#include <future>

namespace Orvane::Engine {

/// Draws a stand-in for each kind of draw that a frame is about to make, on side contexts and threads, so that the
/// driver compiles their shaders side by side. Its shader cache then hands them to the renderer's context. Otherwise a
/// software driver compiles them one after another in the middle of the frame, for a tenth of a second each.
class Rehearsal {
public:
    /// Where the overlay's quads go: over the scene and hidden by it, over it and never hidden, or onto the window.
    enum class Layer { World, WorldOnTop, Screen };

    struct Plan {
        std::set<ScenePass::Recipe> scene;
        std::set<std::pair<Layer, std::optional<TextureCache::Shape>>> overlay;
    };

    /// Without a maker it does nothing.
    Rehearsal(SideContextMaker makeContext, AntiAliasing antiAliasing);
    Rehearsal(const Rehearsal&) = delete;
    Rehearsal& operator=(const Rehearsal&) = delete;
    ~Rehearsal();

    /// Returns at once, with the plan under way. What it has rehearsed before it leaves out, since the driver has
    /// those shaders already.
    void Start(const Plan& plan);
    /// Until the plan is done. A failed rehearsal only loses the time that it would have saved, so its error is
    /// logged as a warning.
    void Wait();

private:
    struct Stage;

    void Perform(SideContext& context);
    void Perform(Stage& stage, std::size_t step) const;

    SideContextMaker _makeContext;
    AntiAliasing _antiAliasing;
    Plan _done;
    std::vector<ScenePass::Recipe> _scene;
    std::vector<std::pair<Layer, std::optional<TextureCache::Shape>>> _overlay;
    std::atomic<std::size_t> _nextStep = 0;
    std::atomic<std::size_t> _performing = 0;
    std::vector<std::unique_ptr<SideContext>> _contexts;
    std::vector<std::future<void>> _performers;
};

}  // namespace Orvane::Engine
