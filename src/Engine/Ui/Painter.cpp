/*
 * Turns rectangles into coloured vertices, four to a quad, and appends them to the draw list.
 * Quad, TurnedQuad and Blend differ only in what they pass to Add, which applies the painter's
 * alpha and the frame's transform.
 */
#include "Engine/Ui/Painter.h"

#include <algorithm>

namespace Orvane::Engine {

void Painter::Quad(const Texture* texture, const Rect& area, const Rect& uv, Color color) const {
    TurnedQuad(texture, area, uv, color, NoRotation);
}

void Painter::TurnedQuad(const Texture* texture, const Rect& area, const Rect& uv, Color color, Quat rotation) const {
    Add(texture, area, uv, {color, color, color, color}, rotation);
}

void Painter::Blend(const Rect& area, Color left, Color right) const {
    Add(nullptr, area, {}, {left, left, right, right}, NoRotation);
}

void Painter::Add(const Texture* texture, const Rect& area, const Rect& uv, std::array<Color, 4> colors,
                  Quat rotation) const {
    for (Color& color : colors) {
        color.a *= alpha;
    }
    if (std::ranges::all_of(colors, [](Color color) { return color.a <= 0.0f; }) || area.max.x <= area.min.x ||
        area.max.y <= area.min.y) {
        return;
    }
    // Only the last batch may grow, since adding to an earlier one with the same texture would
    // break the drawing order.
    if (list.batches.empty() || list.batches.back().texture != texture) {
        list.batches.push_back({texture, list.vertices.size()});
    }
    list.batches.back().vertexCount += 4;

    const glm::mat2 turn(glm::mat3_cast(rotation));
    const Vec2 pivot = area.Center();
    // Left corners come first, then right ones, matching the order of the colours that Blend
    // passes.
    constexpr std::array Corners{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
    for (std::size_t i = 0; i < Corners.size(); ++i) {
        const Vec2 point = pivot + turn * (glm::mix(area.min, area.max, Corners[i]) - pivot);
        list.vertices.push_back({frame.ToTarget(point), glm::mix(uv.min, uv.max, Corners[i]), colors[i]});
    }
}

float Painter::SnapY(float y) const {
    const float pixel = frame.ToTarget({0.0f, y}).y;
    // Moves y by the rounding error turned back into units: at pixel 10.3 with 2 pixels per unit,
    // y changes by -0.15.
    return isOnScreen ? y + (std::round(pixel) - pixel) / pixelsPerUnit : y;
}

}  // namespace Orvane::Engine
