/*
 * Fits a text into a box by choosing its font size and line breaks, then draws its glyphs from an
 * atlas. The constructor does all the setting: it shrinks the text until it fits, and only then
 * evens out the lines, so Balance works at the final size. The layout is in ems, and is multiplied
 * by _fontSize wherever units are needed.
 */
#include "Engine/Ui/TextBlock.h"

#include <algorithm>

namespace Orvane::Engine {
namespace {

constexpr float ShrinkStep = 2.0f;  ///< Coarse, since every size needs an atlas.
constexpr float Slack = 0.01f;      ///< Units by which rounding may take a text over its box.
constexpr int BalanceSteps = 5;
constexpr float WorldPixelSize = 64.0f;
constexpr float MinPixelSize = 6.0f;
constexpr float MaxPixelSize = 200.0f;
constexpr float ShadowDrop = 0.04f;  ///< Ems.

}  // namespace

TextBlock::TextBlock(const RichText& text, TextStyle style, Vec2 box)
    : _style(std::move(style)), _box(box), _colors(text.colors) {
    Set(text, _style.size);
    const float minSize = _style.minSize.value_or(_style.size);
    // Without a minSize the loop is never entered. From 40 down to 35 it tries 38, 36 and 35, the
    // last step being cut short by the max.
    while (_fontSize > minSize && (Overflows() || _layout.splitsAWord)) {
        Set(text, std::max(_fontSize - ShrinkStep, minSize));
    }
    if (_style.balance && _layout.lineWidths.size() > 1) {
        Balance(text);
    }
}

void TextBlock::Balance(const RichText& text) {
    // Closes in on the least width that takes no more lines.
    float tooNarrow = _layout.Width() * 0.5f;
    for (int step = 0; step < BalanceSteps; ++step) {
        // With a layout 10 ems wide the first try is 7.5. If that keeps the line count, the next
        // lies between 5 and the new width; if not, it is 8.75, between 7.5 and 10.
        const float width = (tooNarrow + _layout.Width()) * 0.5f;
        TextLayout narrower = TextLayout::Of(text.characters, *_style.font, width);
        if (narrower.lineWidths.size() == _layout.lineWidths.size() && !narrower.splitsAWord) {
            _layout = std::move(narrower);
        } else {
            tooNarrow = width;
        }
    }
}

void TextBlock::Set(const RichText& text, float fontSize) {
    _fontSize = fontSize;
    // The layout wants ems, so a box 100 wide at size 40 allows about 2.5. Without wrapping, only
    // line feeds break lines.
    _layout = TextLayout::Of(text.characters, *_style.font, _style.wrap ? (_box.x + Slack) / fontSize : Infinity);
}

Vec2 TextBlock::Size() const {
    return Vec2(_layout.Width(), static_cast<float>(_layout.lineWidths.size()) * _style.lineHeight) * _fontSize;
}

bool TextBlock::Overflows() const {
    // A text without glyphs still measures one line high, so it is ruled out first. The allowance
    // is twice what Set grants a line, so that a line which used its slack does not count as over.
    return !_layout.glyphs.empty() && glm::any(glm::greaterThan(Size(), _box + 2.0f * Slack));
}

void TextBlock::Draw(const Painter& painter, const Rect& area, const Ink& ink,
                     std::span<const CharacterPose> poses) const {
    if (_layout.glyphs.empty() || ink.color.a <= 0.0f) {
        return;
    }
    const float pixelSize = painter.isOnScreen ? _fontSize * painter.pixelsPerUnit : WorldPixelSize;
    const GlyphAtlas::Style style{std::clamp(pixelSize, MinPixelSize, MaxPixelSize), ink.shadow.has_value()};
    // The atlas is asked for only when drawing, and kept until the pixel size or the need for a
    // shadow changes.
    if (!_atlas || _atlas->GetStyle() != style) {
        _atlas = _style.font->Atlas(style, _layout.drawn);
    }
    if (ink.shadow) {
        // Drawn first, so that it lies under the text, and faded along with it.
        DrawGlyphs(painter, area, ink.shadow->WithAlpha(ink.shadow->a * ink.color.a), poses, true);
    }
    DrawGlyphs(painter, area, ink.color, poses, false);
}

void TextBlock::DrawGlyphs(const Painter& painter, const Rect& area, Color color, std::span<const CharacterPose> poses,
                           bool asShadow) const {
    const Vec2 align = FractionOf(_style.align);
    const float lineHeight = _style.lineHeight * _fontSize;
    const float capitalHeight = _style.font->CapitalHeight() * _fontSize;
    // Capitals are centred in their line, which looks right in a button whatever the font says of its ascent.
    const float top = area.max.y - (area.Size().y - Size().y) * (1.0f - align.y);
    const float firstBaseline = top - (lineHeight + capitalHeight) * 0.5f - (asShadow ? ShadowDrop * _fontSize : 0.0f);

    for (std::size_t i = 0; i < _layout.glyphs.size(); ++i) {
        const TextLayout::Glyph& placed = _layout.glyphs[i];
        const CharacterPose pose = placed.index < poses.size() ? poses[placed.index] : CharacterPose{};
        const float lineStart = area.min.x + (area.Size().x - _layout.lineWidths[placed.line] * _fontSize) * align.x;
        // Snapped before the pose's offset is added, so a moving character is not held to whole
        // pixels.
        const float baseline = painter.SnapY(firstBaseline - static_cast<float>(placed.line) * lineHeight);
        const Vec2 pen = Vec2(lineStart + placed.x * _fontSize, baseline) + pose.offset;

        const std::optional<Color>& tagged = _colors[placed.index];
        Color own = tagged && !asShadow ? tagged->WithAlpha(tagged->a * color.a) : color;
        own.a *= Clamp01(pose.alpha);

        const GlyphAtlas::Glyph& glyph = _atlas->At(_layout.drawn[i]);
        const Rect quad{pen + glyph.area.min * _fontSize, pen + glyph.area.max * _fontSize};
        painter.TurnedQuad(&_atlas->GetTexture(), quad, asShadow ? glyph.shadowUv : glyph.uv, own, pose.rotation);
    }
}

}  // namespace Orvane::Engine
