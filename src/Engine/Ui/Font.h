#pragma once

#include "Engine/Core/Assets.h"
#include "Engine/Ui/GlyphAtlas.h"

namespace Orvane::Engine {

/// A typeface. Its measures are in ems and unhinted, so a text breaks at the same words in any window.
class Font {
public:
    /// Throws ContentError naming `source`.
    Font(std::string bytes, std::string_view source);
    ~Font();

    static std::shared_ptr<Font> Load(Assets& assets, const std::string& path);

    bool HasGlyph(char32_t character) const;
    /// The character if the font has it, else the one that is drawn in its place.
    char32_t Drawable(char32_t character) const { return HasGlyph(character) ? character : U'?'; }

    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    float CapitalHeight() const;

    /// An atlas of that style that holds at least these characters.
    std::shared_ptr<const GlyphAtlas> Atlas(GlyphAtlas::Style style, std::u32string_view characters) const;

private:
    struct Face;

    GlyphAtlas::Bitmap Rasterize(char32_t character) const;

    std::unique_ptr<Face> _face;
    mutable std::vector<std::shared_ptr<const GlyphAtlas>> _atlases;  ///< The newest last.
};

}  // namespace Orvane::Engine
