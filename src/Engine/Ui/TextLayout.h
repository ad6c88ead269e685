#pragma once

#include "Engine/Ui/Font.h"

namespace Orvane::Engine {

/// Characters broken into lines. All measures are in ems.
struct TextLayout {
    struct Glyph {
        std::size_t index = 0;  ///< Among the text's characters.
        std::size_t line = 0;
        float x = 0.0f;  ///< From the start of its line.
        float advance = 0.0f;
    };

    /// Lines break at line feeds and after blanks, and inside a word only when it is wider than `maxWidth`.
    static TextLayout Of(std::u32string_view text, const Font& font, float maxWidth);

    float Width() const;

    std::vector<Glyph> glyphs;  ///< Blanks have none.
    std::u32string drawn;       ///< The character drawn for each glyph.
    std::vector<float> lineWidths;
    bool splitsAWord = false;
};

}  // namespace Orvane::Engine
