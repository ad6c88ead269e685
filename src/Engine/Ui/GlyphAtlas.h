#pragma once

#include "Engine/Rendering/Texture.h"

#include <unordered_map>

namespace Orvane::Engine {

/// Glyphs of one font at one size, in one white texture. It never changes, so what was drawn from it stays valid.
class GlyphAtlas {
public:
    struct Style {
        float pixelSize = 0.0f;  ///< Of the em.
        bool withShadows = false;

        bool operator==(const Style&) const = default;
    };

    struct Bitmap {
        char32_t character = 0;
        Int2 size{0};
        Int2 topLeft{0};                     ///< From the pen, y up.
        std::vector<std::uint8_t> coverage;  ///< Rows from the top.
    };

    struct Glyph {
        Rect area;  ///< In ems from the pen.
        Rect uv;
        Rect shadowUv;  ///< Its blurred copy, for the same area.
    };

    GlyphAtlas(Style style, const std::vector<Bitmap>& bitmaps);

    Style GetStyle() const { return _style; }
    const Texture& GetTexture() const { return *_texture; }
    const Glyph& At(char32_t character) const { return _glyphs.at(character); }
    bool HasAll(std::u32string_view characters) const;
    std::u32string Characters() const;

private:
    Style _style;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unique_ptr<Texture> _texture;
};

}  // namespace Orvane::Engine
