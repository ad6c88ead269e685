/*
 * Lists a canvas in the ActiveCanvases service while it is enabled, and gives its root rectangle
 * and transform, from the window for a screen canvas, else from its object and the main camera.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Core/Screen.h"
#include "Engine/Rendering/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Orvane::Engine {

void Canvas::Describe(Fields& fields) {
    fields.Optional("space", _space);
    fields.Optional("sortOrder", _sortOrder);
    fields.Optional("size", _size);
    fields.Optional("unitsPerMetre", _unitsPerMetre, 1.0f);
    fields.Optional("nearest", _nearest, 0.0f);
}

void Canvas::OnEnable() { Service<ActiveCanvases>().all.push_back(this); }

void Canvas::OnDisable() { std::erase(Service<ActiveCanvases>().all, this); }

UiFrame Canvas::RootFrame() const {
    if (_space != CanvasSpace::Screen) {
        float shrink = 1.0f;
        if (const Camera* camera = Camera::Main(GetWorld()); camera && _nearest > 0.0f) {
            // The cap at 1 lets it only shrink: with _nearest at 2, a distance of 1 gives 0.5 and
            // one of 5 gives 1.
            shrink = std::min(glm::distance(camera->Object().Position(), Object().Position()) / _nearest, 1.0f);
        }
        return {{-_size * 0.5f, _size * 0.5f}, glm::scale(Object().ToWorld(), Vec3(shrink / _unitsPerMetre))};
    }
    const Vec2 center = Service<Screen>().Center();
    const float scale = PixelsPerUnit();
    return {{-center / scale, center / scale}, Compose(Vec3(center, 0.0f), NoRotation, Vec3(scale))};
}

float Canvas::PixelsPerUnit() const {
    if (_space != CanvasSpace::Screen) {
        return 1.0f;
    }
    const Vec2 scale = Vec2(Service<Screen>().Size()) / ReferenceSize;
    // The smaller ratio keeps the whole reference area in view: a 2560 by 1080 window gives
    // min(1.33, 1) = 1.
    return std::min(scale.x, scale.y);
}

}  // namespace Orvane::Engine
