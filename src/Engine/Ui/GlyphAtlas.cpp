#include "Engine/Ui/GlyphAtlas.h"

#include <algorithm>

namespace Orvane::Engine {
namespace {

constexpr int Gap = 3;                 ///< Clear pixels round a glyph, so that a shrunken one picks up no neighbour.
constexpr float ShadowRadius = 0.05f;  ///< Ems, for each of two blurs.
constexpr int ShadowGain = 2;          ///< Keeps the shadow of a thin stroke from fading away.
constexpr float AtlasWidthInEms = 16.0f;

/// A rectangle of coverage values.
struct Tile {
    Int2 size;
    std::vector<std::uint8_t> values = std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y));

    std::uint8_t& At(int x, int y) { return values[y * size.x + x]; }
    std::uint8_t At(int x, int y) const { return values[y * size.x + x]; }
};

Tile WithMargin(const GlyphAtlas::Bitmap& bitmap, int margin) {
    Tile tile{bitmap.size + 2 * margin};
    for (int y = 0; y < bitmap.size.y; ++y) {
        std::copy_n(bitmap.coverage.begin() + std::ptrdiff_t{y} * bitmap.size.x, bitmap.size.x,
                    &tile.At(margin, margin + y));
    }
    return tile;
}

/// Blurs the rows and swaps them with the columns, so that a second call blurs the other way and swaps them back.
Tile BlurAndTranspose(const Tile& tile, int radius) {
    Tile blurred{{tile.size.y, tile.size.x}};
    for (int y = 0; y < tile.size.y; ++y) {
        int sum = 0;
        for (int x = -radius; x < tile.size.x; ++x) {
            sum += x + radius < tile.size.x ? tile.At(x + radius, y) : 0;
            sum -= x > radius ? tile.At(x - radius - 1, y) : 0;
            if (x >= 0) {
                blurred.At(y, x) = static_cast<std::uint8_t>(sum / (2 * radius + 1));
            }
        }
    }
    return blurred;
}

Tile ShadowOf(Tile tile, int radius) {
    for (int pass = 0; pass < 4; ++pass) {
        tile = BlurAndTranspose(tile, radius);
    }
    for (std::uint8_t& value : tile.values) {
        value = static_cast<std::uint8_t>(std::min(value * ShadowGain, 255));
    }
    return tile;
}

/// Lays tiles out in rows, on a sheet that grows downwards.
class Sheet {
public:
    explicit Sheet(int width) : _size(width, 0) {}

    /// Gives the tile's place in pixels; `min` is its bottom left corner.
    Rect Add(const Tile& tile) {
        if (_cursor.x + tile.size.x > _size.x) {
            _cursor = {0, _size.y};
        }
        _size.y = std::max(_size.y, _cursor.y + tile.size.y);
        _alpha.resize(std::size_t{1} * _size.x * _size.y);
        for (int y = 0; y < tile.size.y; ++y) {
            for (int x = 0; x < tile.size.x; ++x) {
                _alpha[(_cursor.y + y) * _size.x + _cursor.x + x] = tile.At(x, y);
            }
        }
        const Rect place{_cursor + Int2(0, tile.size.y), _cursor + Int2(tile.size.x, 0)};
        _cursor.x += tile.size.x;
        return place;
    }

    /// Glyphs are white, and only their alpha is kept.
    std::unique_ptr<Texture> Finish() { return Texture::White(_size, std::move(_alpha)); }

private:
    Int2 _size;
    Int2 _cursor{0};
    std::vector<std::uint8_t> _alpha;
};

}  // namespace

GlyphAtlas::GlyphAtlas(Style style, const std::vector<Bitmap>& bitmaps) : _style(style) {
    const int radius = style.withShadows ? static_cast<int>(std::ceil(style.pixelSize * ShadowRadius)) : 0;
    const int margin = Gap + 2 * radius;
    Sheet sheet(static_cast<int>(style.pixelSize * AtlasWidthInEms));
    for (const Bitmap& bitmap : bitmaps) {
        const Tile tile = WithMargin(bitmap, margin);
        const Vec2 bottomLeft = bitmap.topLeft - Int2(margin, margin + bitmap.size.y);
        Glyph& glyph = _glyphs[bitmap.character];
        glyph.area = {bottomLeft / style.pixelSize, (bottomLeft + Vec2(tile.size)) / style.pixelSize};
        glyph.uv = sheet.Add(tile);
        if (style.withShadows) {
            glyph.shadowUv = sheet.Add(ShadowOf(tile, radius));
        }
    }
    _texture = sheet.Finish();

    const Vec2 size(_texture->Size());
    for (auto& [character, glyph] : _glyphs) {
        for (Rect* uv : {&glyph.uv, &glyph.shadowUv}) {
            *uv = {uv->min / size, uv->max / size};
        }
    }
}

bool GlyphAtlas::HasAll(std::u32string_view characters) const {
    return std::ranges::all_of(characters, [this](char32_t character) { return _glyphs.contains(character); });
}

std::u32string GlyphAtlas::Characters() const {
    std::u32string characters;
    for (const auto& [character, glyph] : _glyphs) {
        characters.push_back(character);
    }
    return characters;
}

}  // namespace Orvane::Engine
