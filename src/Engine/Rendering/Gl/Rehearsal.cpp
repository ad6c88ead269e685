#include "Engine/Rendering/Gl/Rehearsal.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Memory.h"
#include "Engine/Rendering/Gl/RenderTargets.h"

namespace Orvane::Engine {
namespace {

/// Each compiles on a core of its own, beside the renderer's thread and the images' decoders.
constexpr std::size_t Performers = 4;
constexpr GLuint WindowFramebuffer = 0;

}  // namespace

/// What a performer draws with: its own of everything, since its context shares nothing.
struct Rehearsal::Stage {
    explicit Stage(AntiAliasing antiAliasing)
        : targets(Int2(8), antiAliasing), isMultisampled(antiAliasing == AntiAliasing::Multisample) {
        SetFixedState();
    }

    /// Where the renderer draws the scene and the overlay over it, in the same formats.
    GLuint SceneFramebuffer() const { return isMultisampled ? targets.multisampled : targets.scene.framebuffer; }

    RenderTargets targets;
    bool isMultisampled;
    FrameStats stats;
    TextureCache textures;
    ScenePass scene{textures, stats};
    OverlayPass overlay{textures, stats};
};

Rehearsal::Rehearsal(SideContextMaker makeContext, AntiAliasing antiAliasing)
    : _makeContext(std::move(makeContext)), _antiAliasing(antiAliasing) {}

Rehearsal::~Rehearsal() { Wait(); }

void Rehearsal::Start(const Plan& plan) {
    Wait();
    if (!_makeContext) {
        return;
    }
    _scene.clear();
    _overlay.clear();
    std::ranges::set_difference(plan.scene, _done.scene, std::back_inserter(_scene));
    std::ranges::set_difference(plan.overlay, _done.overlay, std::back_inserter(_overlay));
    _done.scene.insert(_scene.begin(), _scene.end());
    _done.overlay.insert(_overlay.begin(), _overlay.end());
    _nextStep = 0;
    try {
        while (_contexts.size() < std::min(Performers, _scene.size() + _overlay.size())) {
            _contexts.push_back(_makeContext());
        }
    } catch (const std::exception& error) {
        Log::Warning("From now on a new scene's shaders are compiled one at a time: {}", error.what());
        _makeContext = {};
    }
    _performing = _contexts.size();
    for (const auto& context : _contexts) {
        _performers.push_back(std::async(std::launch::async, [this, side = context.get()] { Perform(*side); }));
    }
}

void Rehearsal::Wait() {
    for (auto& performer : _performers) {
        try {
            performer.get();
        } catch (const std::exception& error) {
            Log::Warning(
                "A rehearsal of the frame's drawing failed, so some of its shaders are compiled as it draws: {}",
                error.what());
        }
    }
    _performers.clear();
    _contexts.clear();
}

void Rehearsal::Perform(SideContext& context) {
    /// However the performance ends, once the stage's objects are gone, the context goes, since it keeps some of the
    /// driver's memory and the next plan may be far off. The last to go trims the heaps: the compilers' scraps lie all
    /// through them, and would stay in memory until then.
    struct Performance {
        Performance(SideContext& side, std::atomic<std::size_t>& performing) : context(side), others(performing) {}
        Performance(const Performance&) = delete;
        Performance& operator=(const Performance&) = delete;
        ~Performance() {
            context.Release();
            if (--others == 0) {
                ReturnFreedMemory();
            }
        }

        SideContext& context;
        std::atomic<std::size_t>& others;
    };
    const Performance performance(context, _performing);
    context.MakeCurrent();
    Stage stage(_antiAliasing);
    for (std::size_t step = _nextStep++; step < _scene.size() + _overlay.size(); step = _nextStep++) {
        Perform(stage, step);
    }
    glFinish();
}

void Rehearsal::Perform(Stage& stage, std::size_t step) const {
    if (step < _scene.size()) {
        glBindFramebuffer(GL_FRAMEBUFFER, stage.SceneFramebuffer());
        stage.scene.Rehearse(_scene[step]);
        return;
    }
    const auto& [layer, texture] = _overlay[step - _scene.size()];
    glBindFramebuffer(GL_FRAMEBUFFER, layer == Layer::Screen ? WindowFramebuffer : stage.SceneFramebuffer());
    SetCapability(GL_DEPTH_TEST, layer == Layer::World);
    glDepthFunc(GL_LEQUAL);
    stage.overlay.Rehearse(texture);
}

}  // namespace Orvane::Engine
