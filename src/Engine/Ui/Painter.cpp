#include "Engine/Ui/Painter.h"

namespace Orvane::Engine {

void Painter::Quad(const Texture* texture, const Rect& area, const Rect& uv, Color color) const {
    TurnedQuad(texture, area, uv, color, NoRotation);
}

void Painter::TurnedQuad(const Texture* texture, const Rect& area, const Rect& uv, Color color, Quat rotation) const {
    color.a *= alpha;
    if (color.a <= 0.0f || area.max.x <= area.min.x || area.max.y <= area.min.y) {
        return;
    }
    if (list.batches.empty() || list.batches.back().texture != texture) {
        list.batches.push_back({texture, list.vertices.size()});
    }
    list.batches.back().vertexCount += 4;

    const glm::mat2 turn(glm::mat3_cast(rotation));
    const Vec2 pivot = area.Center();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 point = pivot + turn * (glm::mix(area.min, area.max, corner) - pivot);
        list.vertices.push_back({frame.ToTarget(point), glm::mix(uv.min, uv.max, corner), color});
    }
}

float Painter::SnapY(float y) const {
    const float pixel = frame.ToTarget({0.0f, y}).y;
    return isOnScreen ? y + (std::round(pixel) - pixel) / pixelsPerUnit : y;
}

}  // namespace Orvane::Engine
