#pragma once

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/PointerRouter.h"
#include "Engine/Ui/TextBlock.h"

namespace Orvane::Engine {

/// Hands the pointers to the canvases, and the canvases to the renderer. It needs no window or GL context.
class Ui {
public:
    explicit Ui(const World& world) : _world(world) {}

    static void RegisterComponents(ComponentRegistry& registry);

    /// At the start of a frame.
    void ProcessInput();
    /// Lets go of every control that is held down, without a click.
    void ReleaseControls() { _router.ReleaseAll(); }
    /// Its textures are good until the next frame's update.
    Overlay BuildOverlay();

    /// The foremost control or raycast target at a pixel, or null.
    SceneObject* ObjectAt(Vec2 pixel) const;
    /// Whether the pixel lies on an image that is authored to block the world. A pointer that was on one when this
    /// frame began still counts as on it, even if its click has closed the panel since.
    bool BlocksWorld(Vec2 pixel) const;

    /// A developer's note on top of everything, for this frame only. In pixels from the top left.
    void Label(Vec2 position, Vec2 size, std::string_view text);

private:
    using Filter = bool (*)(const SceneObject&);

    struct FrameLabel {
        Rect area;
        TextBlock block;
    };

    /// From back to front.
    std::vector<const Canvas*> SortedCanvases(CanvasSpace space) const;
    SceneObject* Foremost(Vec2 pixel, Filter filter) const;

    const World& _world;
    PointerRouter _router;
    std::vector<Vec2> _blockedPointers;
    std::vector<FrameLabel> _labels;
};

}  // namespace Orvane::Engine
