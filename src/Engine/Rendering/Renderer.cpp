/*
 * Draws a frame: the scene into off-screen targets, the world overlays over it, then outline and
 * effects on the way to the window, and the screen overlay last. Either way of anti-aliasing ends
 * with the picture in the smoothed target, which Compose reads. While the scene's images decode,
 * the waiting time goes to rehearsing shaders and to taking later steps early.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Rendering/Gl/OverlayPass.h"
#include "Engine/Rendering/Gl/Rehearsal.h"
#include "Engine/Rendering/Gl/RenderTargets.h"
#include "Engine/Rendering/Gl/ScenePass.h"
#include "Engine/Rendering/Gl/ScreenPasses.h"
#include "Engine/Rendering/RenderSettings.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Orvane::Engine {
namespace {

constexpr GLuint WindowFramebuffer = 0;

void Clear(GLuint framebuffer, const World& world) {
    const Color background = world.Service<RenderSettings>().background;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // glClear leaves the depth buffer as it is while depth writes are off, so they are turned on
    // first.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

// The order of the members matters: the passes are built with references to `textures` and
// `stats`, so those two come first and are destroyed after them. `targets` stays null until Begin
// knows a size.
struct Renderer::Passes {
    Passes(SideContextMaker makeSideContext, AntiAliasing antiAliasing)
        : rehearsal(std::move(makeSideContext), antiAliasing) {}

    FrameStats stats;
    TextureCache textures;
    ScenePass scene{textures, stats};
    OverlayPass overlay{textures, stats};
    ScreenPasses screen{stats};
    std::unique_ptr<RenderTargets> targets;
    Rehearsal rehearsal;
};

Renderer::Renderer(std::optional<AntiAliasing> antiAliasing, SideContextMaker makeSideContext)
    : _antiAliasing(antiAliasing.value_or(IsSoftwareDriver() ? AntiAliasing::EdgeFilter : AntiAliasing::Multisample)),
      _passes(std::make_unique<Passes>(std::move(makeSideContext), _antiAliasing)) {
    SetFixedState();
    // Taken from the back, the costliest first. Each draws only what the frame then draws over.
    _stepsAhead.emplace_back(
        [this] { _passes->targets->Copy(_passes->targets->smoothed.framebuffer, WindowFramebuffer); });
    // Added last, so in this mode it is the first step taken.
    if (_antiAliasing == AntiAliasing::EdgeFilter) {
        _stepsAhead.emplace_back([this] { SmoothEdges(); });
    }
}

// Defined here because Passes, which the unique_ptr deletes, is incomplete in the header.
Renderer::~Renderer() = default;

FrameStats Renderer::Draw(const World& world, const Overlay& overlay, const Gizmos& gizmos, Int2 size) {
    Begin(size);
    if (const Camera* camera = Camera::Main(world)) {
        Compose(world, DrawScene(*camera, overlay, gizmos));
    } else {
        Clear(WindowFramebuffer, world);
    }
    // Comes after Compose, so that no effect touches it. The projection takes pixels counted from
    // the bottom left: (0, 0) lands on the corner (-1, -1) of clip space.
    _passes->overlay.Draw(overlay.screen,
                          glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y)));
    return _passes->stats;
}

void Renderer::DrawYardstick(Int2 size) {
    Begin(size);
    glBindFramebuffer(GL_FRAMEBUFFER, WindowFramebuffer);
    _passes->screen.DrawProduct(_passes->targets->scene.texture, _passes->targets->smoothed.texture);
}

int Renderer::CountTriangles(const Camera& camera) { return _passes->scene.CountTriangles(camera); }

void Renderer::Finish() { glFinish(); }

Texture Renderer::ReadPixels(Int2 size) {
    const std::ptrdiff_t stride = std::ptrdiff_t{4} * size.x;
    std::vector<std::uint8_t> pixels(stride * size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, WindowFramebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL hands over the bottom row first, so rows are swapped end for end. Of 5 rows, 0
    // changes with 4 and 1 with 3, while row 2 stays where it is.
    for (int row = 0; row < size.y / 2; ++row) {
        const auto top = pixels.begin() + row * stride;
        std::swap_ranges(top, top + stride, pixels.end() - (row + 1) * stride);
    }
    return {size, std::move(pixels)};
}

// Has to run before anything that uses the targets. They are made anew when the size changes and
// otherwise kept from frame to frame.
void Renderer::Begin(Int2 size) {
    if (!_passes->targets || _passes->targets->size != size) {
        _passes->targets = std::make_unique<RenderTargets>(size, _antiAliasing);
    }
    _passes->stats = {};
    glViewport(0, 0, size.x, size.y);
}

std::optional<Rect> Renderer::DrawScene(const Camera& camera, const Overlay& overlay, const Gizmos& gizmos) {
    const RenderTargets& targets = *_passes->targets;
    const bool isMultisampled = _antiAliasing == AntiAliasing::Multisample;
    bool hasRehearsed = false;
    // The first wait starts the rehearsal, and each later one takes a step ahead until none is
    // left. If no image has to be waited for, neither happens.
    _passes->scene.PrepareTextures(camera.GetWorld(), [&] {
        // New things are on their way, and the first frame that draws them would compile the driver's shaders.
        if (!hasRehearsed) {
            Rehearse(camera, overlay);
            hasRehearsed = true;
            return true;
        }
        return TakeStepAhead();
    });
    _passes->rehearsal.Wait();
    // Must follow the steps ahead, which draw into these targets and bind other framebuffers. It
    // wipes what they left and binds the one that the scene is drawn into.
    Clear(isMultisampled ? targets.multisampled : targets.scene.framebuffer, camera.GetWorld());
    const auto outlined = _passes->scene.Draw(camera, targets.size);
    // Before the text, which the filter would blur.
    if (!isMultisampled) {
        SmoothEdges();
    }
    const Mat4 viewProjection = camera.Projection() * camera.View();
    _passes->overlay.Draw(overlay.world, viewProjection);
    // From here on things show through whatever stands before them.
    glDisable(GL_DEPTH_TEST);
    _passes->overlay.Draw(overlay.worldOnTop, viewProjection);
    _passes->overlay.Draw(gizmos, viewProjection);
    // In this mode the overlays went into the multisampled buffer too, so it is resolved only once
    // they are all in it.
    if (isMultisampled) {
        targets.Copy(targets.multisampled, targets.smoothed.framebuffer);
    }
    return outlined;
}

void Renderer::SmoothEdges() {
    const RenderTargets& targets = *_passes->targets;
    glDisable(GL_DEPTH_TEST);
    // The filter reads the scene's texture while it draws, and a texture must not be read and
    // drawn to at once. So the result goes into a second target, which starts as a copy.
    targets.Copy(targets.scene.framebuffer, targets.smoothed.framebuffer);
    _passes->screen.SmoothEdges(targets.scene.texture, targets.size);
    glEnable(GL_DEPTH_TEST);
}

bool Renderer::TakeStepAhead() {
    if (_stepsAhead.empty()) {
        return false;
    }
    // Called before it is popped, since popping destroys the function. Each step is thus taken
    // once in the renderer's life, not once a frame.
    _stepsAhead.back()();
    _stepsAhead.pop_back();
    return true;
}

void Renderer::Rehearse(const Camera& camera, const Overlay& overlay) {
    Rehearsal::Plan plan{.scene = _passes->scene.Recipes(camera)};
    for (const auto& [layer, list] : {std::pair(Rehearsal::Layer::World, &overlay.world),
                                      std::pair(Rehearsal::Layer::WorldOnTop, &overlay.worldOnTop),
                                      std::pair(Rehearsal::Layer::Screen, &overlay.screen)}) {
        // Overlays in the world are drawn with the depth test and those on top without it, so each
        // shape is listed along with its layer.
        for (const auto& shape : OverlayPass::Shapes(*list)) {
            plan.overlay.emplace(layer, shape);
        }
    }
    _passes->rehearsal.Start(plan);
}

void Renderer::Compose(const World& world, const std::optional<Rect>& outlined) {
    const RenderTargets& targets = *_passes->targets;
    const PostEffects effects(world);
    // With neither outline nor effects, the picture is copied straight to the window. With an
    // outline alone, it is copied there and the rim drawn over it. With effects alone, no copy is
    // needed, as they read the smoothed target. With both, the scene's target holds the outlined
    // picture for the effects to read; its own picture is no longer needed by then.
    if (outlined || !effects.IsActive()) {
        targets.Copy(targets.smoothed.framebuffer,
                     effects.IsActive() ? GLuint{targets.scene.framebuffer} : WindowFramebuffer);
    }
    if (outlined) {
        // When several outlines are active, the last in the list gives the style for all.
        _passes->screen.DrawOutline(targets.smoothed.texture, targets.size, *outlined,
                                    *Outline::AllActive(world).back());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, WindowFramebuffer);
    if (effects.IsActive()) {
        _passes->screen.DrawEffects((outlined ? targets.scene : targets.smoothed).texture, effects);
    }
}

}  // namespace Orvane::Engine
