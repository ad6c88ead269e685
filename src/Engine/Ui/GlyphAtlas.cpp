#include "Engine/Ui/GlyphAtlas.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>

namespace Orvane::Engine {
namespace {

constexpr int Gap = 3;                 ///< Clear pixels round a glyph, so that a shrunken one picks up no neighbour.
constexpr float ShadowRadius = 0.05f;  ///< Ems, for each of two blurs.
constexpr int ShadowGain = 2;          ///< Keeps the shadow of a thin stroke from fading away.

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

/// Lays tiles out in rows, on a sheet that grows downwards. Its sides are powers of two, like those of most of the UI's
/// images: a software driver compiles the shader again for each texture that differs from the last in that.
class Sheet {
public:
    /// Of the widths that fit the widest tile, the one that leaves the fewest texels, then the squarest.
    static int WidthFor(std::span<const Int2> tiles) {
        constexpr int LargestSide = 2048;  // That every OpenGL ES 3.0 device takes.
        const int widest = std::ranges::max(tiles, {}, [](Int2 tile) { return tile.x; }).x;
        int best = LargestSide;
        auto least = std::pair(std::numeric_limits<std::size_t>::max(), LargestSide);
        for (int width = static_cast<int>(std::bit_ceil(static_cast<unsigned>(widest))); width <= LargestSide;
             width *= 2) {
            Sheet trial(width);
            for (const Int2 tile : tiles) {
                trial.Place(tile);
            }
            const Int2 size = trial.FinalSize();
            const auto cost = std::pair(std::size_t{1} * size.x * size.y, std::max(size.x, size.y));
            if (size.y <= LargestSide && cost < least) {
                least = cost;
                best = width;
            }
        }
        return best;
    }

    explicit Sheet(int width) : _size(width, 0) {}

    /// Gives the tile's place in pixels; `min` is its bottom left corner.
    Rect Add(const Tile& tile) {
        const Rect place = Place(tile.size);
        _alpha.resize(std::size_t{1} * _size.x * _size.y);
        const Int2 topLeft(place.min.x, place.max.y);
        for (int y = 0; y < tile.size.y; ++y) {
            for (int x = 0; x < tile.size.x; ++x) {
                _alpha[(topLeft.y + y) * _size.x + topLeft.x + x] = tile.At(x, y);
            }
        }
        return place;
    }

    /// Glyphs are white, and only their alpha is kept.
    std::unique_ptr<Texture> Finish() {
        _size = FinalSize();
        _alpha.resize(std::size_t{1} * _size.x * _size.y);
        return Texture::White(_size, std::move(_alpha));
    }

private:
    Rect Place(Int2 tile) {
        if (_cursor.x + tile.x > _size.x) {
            _cursor = {0, _size.y};
        }
        _size.y = std::max(_size.y, _cursor.y + tile.y);
        const Rect place{_cursor + Int2(0, tile.y), _cursor + Int2(tile.x, 0)};
        _cursor.x += tile.x;
        return place;
    }

    Int2 FinalSize() const {
        return {_size.x, static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(_size.y, 1))))};
    }

    Int2 _size;
    Int2 _cursor{0};
    std::vector<std::uint8_t> _alpha;
};

}  // namespace

GlyphAtlas::GlyphAtlas(Style style, const std::vector<Bitmap>& bitmaps) : _style(style) {
    const int radius = style.withShadows ? static_cast<int>(std::ceil(style.pixelSize * ShadowRadius)) : 0;
    const int margin = Gap + 2 * radius;
    std::vector<Int2> tiles;
    for (const Bitmap& bitmap : bitmaps) {
        tiles.insert(tiles.end(), style.withShadows ? 2 : 1, bitmap.size + 2 * margin);
    }
    Sheet sheet(tiles.empty() ? 1 : Sheet::WidthFor(tiles));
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
