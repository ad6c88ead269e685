/*
 * Breaks a text into lines in one pass. The characters go in order to a Typesetter, which keeps a
 * pen position and the glyph indices where the line and the word in hand start. A word that runs
 * over is moved down whole, and is split only when it already starts its line.
 */
#include "Engine/Ui/TextLayout.h"

#include "Engine/Core/Utf8.h"

#include <algorithm>

namespace Orvane::Engine {
namespace {

constexpr char32_t NoBreakSpace = U'\u00A0';

/// Sets characters one after another, moving the word in hand to a new line when it runs over.
class Typesetter {
public:
    Typesetter(const Font& font, float maxWidth) : _font(font), _maxWidth(maxWidth) {}

    void Add(char32_t character, std::size_t index) {
        if (!Utf8::IsWhiteSpace(character)) {
            AddGlyph(_font.Drawable(character), index);
            return;
        }
        if (character == U'\n') {
            StartLine();
        } else if (character != U'\r') {
            _pen += _font.Advance(U' ');
        }
        // A no-break space moves the pen but leaves _wordStart alone, so the words on both sides
        // of it move down together.
        if (character != NoBreakSpace) {
            _wordStart = _layout.glyphs.size();
        }
        _previous = 0;
    }

    TextLayout Finish() {
        // Line feeds at the end add no height.
        _layout.lineWidths.resize(_layout.glyphs.empty() ? 1 : _layout.glyphs.back().line + 1);
        for (const TextLayout::Glyph& glyph : _layout.glyphs) {
            // The last glyph of a line has the final say, so blanks after it add no width, and a
            // line without glyphs stays at 0.
            _layout.lineWidths[glyph.line] = glyph.x + glyph.advance;
        }
        return std::move(_layout);
    }

private:
    void AddGlyph(char32_t character, std::size_t index) {
        const float advance = _font.Advance(character);
        _pen += _previous != 0 ? _font.Kerning(_previous, character) : 0.0f;
        if (_pen + advance > _maxWidth && _wordStart > _lineStart) {
            MoveWordDown();
        }
        // Tested again, as the word may be too wide even for a line of its own. The first glyph of
        // a line is set whatever its width.
        if (_pen + advance > _maxWidth && _layout.glyphs.size() > _lineStart) {
            _layout.splitsAWord = true;
            StartLine();
        }
        _layout.glyphs.push_back({index, _line, _pen, advance});
        _layout.drawn.push_back(character);
        _pen += advance;
        _previous = character;
    }

    void MoveWordDown() {
        const auto word = std::span(_layout.glyphs).subspan(_wordStart);
        // Empty when the glyph about to be added is the word's first. Otherwise, for a word that
        // starts at 7 with the pen at 9, its glyphs move back to 0 and the pen to 2.
        const float shift = word.empty() ? _pen : word.front().x;
        ++_line;
        for (TextLayout::Glyph& glyph : word) {
            glyph.line = _line;
            glyph.x -= shift;
        }
        _pen -= shift;
        _lineStart = _wordStart;
    }

    void StartLine() {
        ++_line;
        _pen = 0.0f;
        _lineStart = _wordStart = _layout.glyphs.size();
    }

    const Font& _font;
    float _maxWidth;
    TextLayout _layout;
    std::size_t _line = 0;
    std::size_t _lineStart = 0;
    std::size_t _wordStart = 0;
    float _pen = 0.0f;
    char32_t _previous = 0;
};

}  // namespace

TextLayout TextLayout::Of(std::u32string_view text, const Font& font, float maxWidth) {
    Typesetter typesetter(font, maxWidth);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A dash stays with the word before it, rather than open a line.
        typesetter.Add(text.substr(i).starts_with(U" —") ? NoBreakSpace : text[i], i);
    }
    return typesetter.Finish();
}

float TextLayout::Width() const { return std::ranges::max(lineWidths); }

}  // namespace Orvane::Engine
