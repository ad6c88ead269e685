#pragma once

#include "Engine/Ui/Anchor.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/RichText.h"
#include "Engine/Ui/TextLayout.h"

namespace Orvane::Engine {

/// How one character departs from its place in the line.
struct CharacterPose {
    float alpha = 1.0f;
    Vec2 offset{0.0f};
    Quat rotation = NoRotation;  ///< About its centre. It stays flat, so a tilt foreshortens it.
};

struct TextStyle {
    std::shared_ptr<const Font> font;
    float size = 40.0f;
    std::optional<float> minSize;  ///< It shrinks as far as this to fit.
    float lineHeight = 1.3f;       ///< Ems.
    bool wrap = true;
    bool balance = false;  ///< Evens out the lines, so that no word is left alone on the last.
    Anchor align = Anchor::Center;
};

/// A text set within a box of a given size, ready to be measured and drawn.
class TextBlock {
public:
    /// A text and a shadow colour; tags replace the first, but keep its alpha as a factor.
    struct Ink {
        Color color;
        std::optional<Color> shadow;
    };

    TextBlock(const RichText& text, TextStyle style, Vec2 box);

    Vec2 Box() const { return _box; }
    Vec2 Size() const;
    bool Overflows() const;

    /// Characters past the end of `poses` are at rest.
    void Draw(const Painter& painter, const Rect& area, const Ink& ink, std::span<const CharacterPose> poses) const;

private:
    void Set(const RichText& text, float fontSize);
    void Balance(const RichText& text);
    void DrawGlyphs(const Painter& painter, const Rect& area, Color color, std::span<const CharacterPose> poses,
                    bool asShadow) const;

    TextStyle _style;
    Vec2 _box;
    std::vector<std::optional<Color>> _colors;
    float _fontSize = 0.0f;
    TextLayout _layout;
    mutable std::shared_ptr<const GlyphAtlas> _atlas;
};

}  // namespace Orvane::Engine
