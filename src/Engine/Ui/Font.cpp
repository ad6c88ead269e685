/*
 * Reads an outline font through FreeType, gives its measures in ems and builds glyph atlases on
 * demand. The constructor opens the face that the other methods work on. Atlas sets the face's
 * pixel size and then calls Rasterize for each character, while the measures use unscaled font
 * units and so do not depend on that size.
 */
#include "Engine/Ui/Font.h"

#include "Engine/Core/ContentError.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <algorithm>

namespace Orvane::Engine {
namespace {

/// Dragging a window's edge passes through many sizes, each with atlases of its own.
constexpr std::size_t MaxCachedAtlases = 12;

/// Adds the whole alphabet that a character belongs to, so that the next text is unlikely to need a new atlas.
void AddWithAlphabet(char32_t character, std::u32string& characters) {
    if (characters.find(character) != std::u32string::npos) {
        return;
    }
    characters.push_back(character);
    for (const auto& [first, last] : {std::pair(U'!', U'~'), std::pair(U'А', U'я')}) {
        if (character >= first && character <= last) {
            // The range includes the character itself, so the single copy comes out before the
            // whole range goes in. 'A' brings in all 94 characters from '!' to '~', while a space
            // lies outside both ranges and stays alone.
            characters.pop_back();
            for (char32_t member = first; member <= last; ++member) {
                characters.push_back(member);
            }
        }
    }
}

}  // namespace

struct Font::Face {
    // FreeType reads from these bytes while the face is open, so they are declared before the
    // library: members are destroyed in reverse order, and the library closes the face first.
    std::string bytes;
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library{nullptr, &FT_Done_FreeType};
    FT_Face handle = nullptr;  ///< The library's to free.
    float capitalHeight = 0.0f;

    FT_UInt Index(char32_t character) const { return FT_Get_Char_Index(handle, character); }
    float ToEms(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(handle->units_per_EM); }
};

Font::Font(std::string bytes, std::string_view source) : _face(std::make_unique<Face>(Face{std::move(bytes)})) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    _face->library.reset(library);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(_face->bytes.data()),
                           static_cast<FT_Long>(_face->bytes.size()), 0, &_face->handle) != 0 ||
        !FT_IS_SCALABLE(_face->handle) || FT_Load_Char(_face->handle, U'H', FT_LOAD_NO_SCALE) != 0) {
        throw ContentError("{}: not a readable outline font", source);
    }
    _face->capitalHeight = _face->ToEms(_face->handle->glyph->metrics.horiBearingY);
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(Assets& assets, const std::string& path) {
    return std::make_shared<Font>(assets.Read(path), "assets/" + path);
}

bool Font::HasGlyph(char32_t character) const { return _face->Index(character) != 0; }

float Font::Advance(char32_t character) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(_face->handle, _face->Index(character), FT_LOAD_NO_SCALE, &advance);
    return _face->ToEms(advance);
}

float Font::Kerning(char32_t left, char32_t right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(_face->handle, _face->Index(left), _face->Index(right), FT_KERNING_UNSCALED, &kerning);
    return _face->ToEms(kerning.x);
}

float Font::CapitalHeight() const { return _face->capitalHeight; }

std::shared_ptr<const GlyphAtlas> Font::Atlas(GlyphAtlas::Style style, std::u32string_view characters) const {
    std::u32string wanted;
    if (const auto cached = std::ranges::find(_atlases, style, &GlyphAtlas::GetStyle); cached != _atlases.end()) {
        if ((*cached)->HasAll(characters)) {
            return *cached;
        }
        wanted = (*cached)->Characters();
        // Holders of the old atlas keep it alive through their shared_ptr. Its characters carry
        // over, so the replacement covers earlier texts too.
        _atlases.erase(cached);
    } else if (_atlases.size() == MaxCachedAtlases) {
        // The front is the atlas built longest ago, not the least recently used, as a cache hit
        // does not move it.
        _atlases.erase(_atlases.begin());
    }
    for (const char32_t character : characters) {
        AddWithAlphabet(character, wanted);
    }

    // FreeType takes 64ths of a point, and a resolution of 0 means 72 dpi, where a point is a
    // pixel: 16.5 pixels become 1056.
    FT_Set_Char_Size(_face->handle, 0, std::lround(style.pixelSize * 64.0f), 0, 0);
    std::vector<GlyphAtlas::Bitmap> bitmaps;
    for (const char32_t character : wanted) {
        bitmaps.push_back(Rasterize(character));
    }
    return _atlases.emplace_back(std::make_shared<GlyphAtlas>(style, bitmaps));
}

GlyphAtlas::Bitmap Font::Rasterize(char32_t character) const {
    if (FT_Load_Char(_face->handle, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        // An empty bitmap still gives the character an entry, so HasAll finds it and Atlas does
        // not rebuild for it each time.
        return {character};
    }
    const FT_GlyphSlotRec& glyph = *_face->handle->glyph;
    GlyphAtlas::Bitmap bitmap{
        character, {glyph.bitmap.width, glyph.bitmap.rows}, {glyph.bitmap_left, glyph.bitmap_top}};
    for (std::ptrdiff_t row = 0; row < bitmap.size.y; ++row) {
        // Rows are copied one by one because pitch, the bytes from one row to the next, may exceed
        // the width.
        std::copy_n(glyph.bitmap.buffer + row * glyph.bitmap.pitch, bitmap.size.x, std::back_inserter(bitmap.coverage));
    }
    return bitmap;
}

}  // namespace Orvane::Engine
