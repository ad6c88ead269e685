/*
 * Holds a text with its style, and caches the TextBlock that is laid out from them. FitSize and
 * BlockFor fill that cache when they need it, and SetText and SetFont empty it. The ink and the
 * poses are handed over at each draw, so they can change without a new layout.
 */
#include "Engine/Ui/Text.h"

namespace Orvane::Engine {

void Text::Describe(Fields& fields) {
    fields.Required("font", _style.font);
    if (std::string text; fields.Optional("text", text)) {
        SetText(std::move(text));
    }
    fields.Optional("size", _style.size, 1.0f);
    if (fields.Optional("minSize", _style.minSize) && _style.minSize < 1.0f) {
        fields.Fail("expected a minSize of at least 1");
    }
    fields.Optional("lineHeight", _style.lineHeight, 0.5f);
    fields.Optional("wrap", _style.wrap);
    fields.Optional("balance", _style.balance);
    fields.Optional("align", _style.align);
    fields.Optional("color", _ink.color);
    fields.Optional("shadow", _ink.shadow);
    fields.Optional("padding", _padding);
    fields.Optional("fit", _fit);
    fields.Optional("minHeight", _minHeight, 0.0f);
}

void Text::SetText(std::string text) {
    _text = std::move(text);
    _parsed = RichText::Parse(_text);
    _poses.assign(_parsed.characters.size(), {});
    _block.reset();
}

void Text::SetFont(std::shared_ptr<const Font> font) {
    _style.font = std::move(font);
    _block.reset();
}

void Text::Draw(const Painter& painter) const {
    const Rect& rect = painter.frame.rect;
    BlockFor(rect.Size()).Draw(painter, {rect.min + _padding, rect.max - _padding}, _ink, _poses);
}

Vec2 Text::FitSize(Vec2 authoredSize) const {
    if (_fit == Axes::None) {
        return authoredSize;
    }
    Vec2 limit = authoredSize - 2.0f * _padding;
    // A rectangle with no authored height gives none to shrink the text for, so only the width
    // limits it.
    if (Includes(_fit, 1) && authoredSize.y <= 0.0f) {
        limit.y = Infinity;
    }
    if (!_block || _block->Box() != limit) {
        _block.emplace(_parsed, _style, limit);
    }
    const Vec2 hugging = _block->Size() + 2.0f * _padding;
    return {Includes(_fit, 0) ? hugging.x : authoredSize.x,
            Includes(_fit, 1) ? std::max(hugging.y, _minHeight) : authoredSize.y};
}

const TextBlock& Text::BlockFor(Vec2 rectSize) const {
    // A rectangle that hugs has just been measured, and its text was set for that.
    const Vec2 box = rectSize - 2.0f * _padding;
    // A rectangle that hugs can differ from the limit its block was set for. Comparing the boxes
    // here would set the text anew, perhaps with other line breaks than those measured.
    if (!_block || (_fit == Axes::None && _block->Box() != box)) {
        _block.emplace(_parsed, _style, box);
    }
    return *_block;
}

}  // namespace Orvane::Engine
