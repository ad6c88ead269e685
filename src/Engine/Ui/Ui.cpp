/*
 * Connects the world's canvases to input and rendering. ProcessInput finds what each pointer is
 * over and routes it, and BuildOverlay draws the canvases into three lists. Both rely on
 * SortedCanvases: drawing runs from back to front and hit testing the other way, so what is drawn
 * last is hit first. Labels and blocked positions last until the next ProcessInput, so a label has
 * to be added after it and before BuildOverlay.
 */
#include "Engine/Ui/Ui.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Joystick.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/StackLayout.h"
#include "Engine/Ui/Text.h"

#include <algorithm>
#include <ranges>

namespace Orvane::Engine {
namespace {

constexpr const char* LabelFont = "fonts/OpenSans-Semibold.ttf";
constexpr float LabelSize = 15.0f;

/// A canvas within another is a root of its own.
bool BelongsToParentCanvas(const SceneObject& child) { return child.IsActiveSelf() && !child.GetComponent<Canvas>(); }

// An image can be hit without a control of its own. The router then looks for one among its
// parents, and if there is none, what lies behind still gets nothing.
bool IsPointerTarget(const SceneObject& object) {
    const auto* control = object.GetComponent<Control>();
    const auto* image = object.GetComponent<Image>();
    return (control && control->IsEnabled()) || (image && image->IsEnabled() && image->IsRaycastTarget());
}

bool IsWorldBlocker(const SceneObject& object) {
    const auto* image = object.GetComponent<Image>();
    return image && image->IsEnabled() && image->BlocksWorld();
}

SceneObject* HitTest(SceneObject& object, const UiFrame& frame, Vec2 pixel, bool (*filter)(const SceneObject&)) {
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && !group->BlocksRaycasts()) {
        return nullptr;
    }
    // Later children are drawn over earlier ones, and all of them over their parent, so they are
    // tried in the reverse order. They are tried even where the pixel lies outside the parent.
    for (const auto& next : object.Children() | std::views::reverse) {
        if (SceneObject& child = *next; BelongsToParentCanvas(child)) {
            if (SceneObject* hit = HitTest(child, frame.OfChild(child), pixel, filter)) {
                return hit;
            }
        }
    }
    return frame.Contains(pixel) && filter(object) ? &object : nullptr;
}

// The painter comes by value, so the alpha multiplied here reaches the children but no siblings: a
// group at 0.5 within another at 0.5 draws at 0.25.
void Draw(const SceneObject& object, Painter painter) {
    if (const auto* group = object.GetComponent<CanvasGroup>()) {
        painter.alpha *= group->Alpha();
    }
    if (const auto* control = object.GetComponent<Control>()) {
        painter.alpha *= control->Opacity();
    }
    if (painter.alpha <= 0.0f) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (const auto* graphic = dynamic_cast<const IGraphic*>(component.get()); graphic && component->IsEnabled()) {
            graphic->Draw(painter);
        }
    }
    // Kept apart, because painter.frame is overwritten for each child.
    const UiFrame frame = painter.frame;
    for (const auto& child : object.Children()) {
        if (BelongsToParentCanvas(*child)) {
            painter.frame = frame.OfChild(*child);
            Draw(*child, painter);
        }
    }
}

}  // namespace

void Ui::RegisterComponents(ComponentRegistry& registry) {
    registry.Add<Button, Canvas, CanvasGroup, Image, Joystick, RectTransform, Slider, StackLayout, Text>();
}

void Ui::ProcessInput() {
    _labels.clear();
    _blockedPointers.clear();
    std::vector<PointerRouter::Hit> hits;
    for (const Pointer& pointer : _world.Service<Input>().Pointers()) {
        hits.push_back({pointer, ObjectAt(pointer.position)});
        // Noted before the hits are routed, since a handler may hide the image that blocked.
        // BlocksWorld then still answers true for this position.
        if ((pointer.pressed || pointer.released) && BlocksWorld(pointer.position)) {
            _blockedPointers.push_back(pointer.position);
        }
    }
    _router.Route(hits);
}

Overlay Ui::BuildOverlay() {
    Overlay overlay;
    for (const auto& [space, list] :
         {std::pair(CanvasSpace::World, &overlay.world), std::pair(CanvasSpace::WorldOnTop, &overlay.worldOnTop),
          std::pair(CanvasSpace::Screen, &overlay.screen)}) {
        for (const Canvas* canvas : SortedCanvases(space)) {
            Draw(canvas->Object(),
                 {*list, canvas->RootFrame(), 1.0f, canvas->PixelsPerUnit(), space == CanvasSpace::Screen});
        }
    }
    // Labels go into the screen list after its canvases, with a default painter, so their units
    // are pixels.
    for (const FrameLabel& label : _labels) {
        label.block.Draw({overlay.screen}, label.area, {Color{}, Color{0.0f, 0.0f, 0.0f, 1.0f}}, {});
    }
    return overlay;
}

SceneObject* Ui::ObjectAt(Vec2 pixel) const { return Foremost(pixel, &IsPointerTarget); }

bool Ui::BlocksWorld(Vec2 pixel) const {
    return std::ranges::find(_blockedPointers, pixel) != _blockedPointers.end() || Foremost(pixel, &IsWorldBlocker);
}

void Ui::Label(Vec2 position, Vec2 size, std::string_view text) {
    // The position counts down from the top, while rectangles count up. On a screen 1080 high, a
    // label 30 high at y 20 runs from 1030 to 1060, which is 20 below the top edge.
    const Vec2 bottomLeft(position.x, static_cast<float>(_world.Service<Screen>().Size().y) - position.y - size.y);
    const TextStyle style{
        .font = _world.Service<Assets>().Load<Font>(LabelFont), .size = LabelSize, .align = Anchor::TopLeft};
    _labels.push_back({{bottomLeft, bottomLeft + size}, TextBlock(RichText::Parse(text), style, size)});
}

std::vector<const Canvas*> Ui::SortedCanvases(CanvasSpace space) const {
    std::vector<const Canvas*> canvases = _world.Service<ActiveCanvases>().all;
    std::erase_if(canvases, [space](const Canvas* canvas) { return canvas->Space() != space; });
    const Camera* camera = space == CanvasSpace::Screen ? nullptr : Camera::Main(_world);
    std::ranges::stable_sort(canvases, {}, [camera](const Canvas* canvas) {
        const float distance = camera ? glm::distance(camera->Object().Position(), canvas->Object().Position()) : 0.0f;
        // Within one sort order the farthest comes first, as -10 sorts before -4, so nearer
        // canvases are drawn over it. Without a camera the distances are all 0, and the stable
        // sort keeps equal canvases in their listed order.
        return std::pair(canvas->SortOrder(), -distance);
    });
    return canvases;
}

SceneObject* Ui::Foremost(Vec2 pixel, Filter filter) const {
    // Canvases in the world take no part in hit testing.
    std::vector<const Canvas*> canvases = SortedCanvases(CanvasSpace::Screen);
    std::ranges::reverse(canvases);
    for (const Canvas* canvas : canvases) {
        if (SceneObject* hit = HitTest(canvas->Object(), canvas->RootFrame(), pixel, filter)) {
            return hit;
        }
    }
    return nullptr;
}

}  // namespace Orvane::Engine
