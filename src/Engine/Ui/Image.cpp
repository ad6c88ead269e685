/*
 * Draws an image as up to nine slices, or as strips that fade to the right, cut off at the fill
 * amount. Draw fits the area to the sprite's proportions if asked, finds where the fill ends, and
 * then hands over to DrawFading or cuts the slices itself. Both take their colour from DrawnColor,
 * which mixes in the highlight.
 */
#include "Engine/Ui/Image.h"

#include <numbers>

namespace Orvane::Engine {
namespace {

/// Each a straight blend, which keeps to within half a step in 255 of the curve.
constexpr int FadeStrips = 16;

}  // namespace

void Image::Describe(Fields& fields) {
    fields.Optional("sprite", _sprite);
    fields.Optional("color", _color);
    fields.Optional("fillAmount", _fillAmount, 0.0f, 1.0f);
    fields.Optional("border", _border, 0.0f);
    fields.Optional("borderScale", _borderScale, 0.0f);
    fields.Optional("preserveAspect", _preserveAspect);
    fields.Optional("fadesRight", _fadesRight);
    fields.Optional("raycastTarget", _raycastTarget);
    fields.Optional("blocksWorld", _blocksWorld);
}

void Image::Validate() {
    if (_fadesRight && _sprite) {
        throw ContentError("expected no sprite on an image that fades");
    }
}

void Image::Draw(const Painter& painter) const {
    const Rect area = Area(painter.frame.rect);
    const Vec2 size = area.Size();
    // Measured back from the right edge, so that a fill of 1 gives exactly area.max.x and rounding
    // trims nothing.
    const float fillEnd = area.max.x - size.x * (1.0f - _fillAmount);
    if (_fadesRight) {
        DrawFading(painter, area, fillEnd);
        return;
    }
    // Capped at half of each side so that opposite borders do not overlap: a border of 30 in a 100
    // by 40 area becomes 20. uvBorder is not capped, so the whole border is squeezed in.
    const float border = std::min({_border * _borderScale, size.x * 0.5f, size.y * 0.5f});
    const Vec2 uvBorder = _sprite ? _border / Vec2(_sprite->Size()) : Vec2(0.0f);
    // Nine slices, of which all but the middle one are empty when there is no border. v runs down the sprite.
    const std::array points{area.min, area.min + border, area.max - border, area.max};
    const std::array uvs{Vec2(0.0f, 1.0f), Vec2(uvBorder.x, 1.0f - uvBorder.y), Vec2(1.0f - uvBorder.x, uvBorder.y),
                         Vec2(1.0f, 0.0f)};
    const Color color = DrawnColor();

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3 && points.at(column).x < fillEnd; ++column) {
            Rect slice{{points.at(column).x, points.at(row).y}, {points.at(column + 1).x, points.at(row + 1).y}};
            Rect uv{{uvs.at(column).x, uvs.at(row).y}, {uvs.at(column + 1).x, uvs.at(row + 1).y}};
            if (slice.max.x > fillEnd) {
                // Cutting uv by the same share keeps the sprite from being squashed: a slice from
                // 20 to 80 with the fill ending at 50 shows half its texture width.
                uv.max.x = Lerp(uv.min.x, uv.max.x, (fillEnd - slice.min.x) / slice.Size().x);
                slice.max.x = fillEnd;
            }
            painter.Quad(_sprite.get(), slice, uv, color);
        }
    }
}

/// Along half a cosine, which leaves no edge where the fade begins or ends.
void Image::DrawFading(const Painter& painter, const Rect& area, float fillEnd) const {
    const Color color = DrawnColor();
    const auto at = [&](float x) {
        const float share = (x - area.min.x) / area.Size().x;
        return color.WithAlpha(color.a * (0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * share)));
    };
    for (int strip = 0; strip < FadeStrips; ++strip) {
        // The strips divide the whole area, not the filled part, so a smaller fill cuts the fade
        // short without reshaping it.
        const float left = Lerp(area.min.x, area.max.x, static_cast<float>(strip) / FadeStrips);
        const float right = std::min(Lerp(area.min.x, area.max.x, static_cast<float>(strip + 1) / FadeStrips), fillEnd);
        if (right <= left) {
            break;
        }
        painter.Blend({{left, area.min.y}, {right, area.max.y}}, at(left), at(right));
    }
}

Rect Image::Area(const Rect& rect) const {
    if (!_preserveAspect || !_sprite) {
        return rect;
    }
    const Vec2 spriteSize(_sprite->Size());
    const Vec2 scale = rect.Size() / spriteSize;
    // The smaller scale fits the whole sprite: 50 by 50 in a 200 by 100 area gives min(4, 2) = 2,
    // so 100 by 100.
    const Vec2 half = spriteSize * std::min(scale.x, scale.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

Color Image::DrawnColor() const {
    const float share = _highlight.a;
    // The image keeps its own alpha, as the highlight's only weighs the mix: black at 0.25 turns a
    // red of 1 into 0.75.
    return {Lerp(_color.r, _highlight.r, share), Lerp(_color.g, _highlight.g, share),
            Lerp(_color.b, _highlight.b, share), _color.a};
}

}  // namespace Orvane::Engine
