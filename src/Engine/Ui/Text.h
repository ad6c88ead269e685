#pragma once

#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/TextBlock.h"

namespace Orvane::Engine {

/// Shows a text, which may hold colour tags (see RichText), in its rectangle. It is set only when it is drawn or
/// measured, and drawn in one call.
class Text : public Component, public IGraphic, public IContentFitter {
public:
    void Describe(Fields& fields) override;
    void Draw(const Painter& painter) const override;
    Vec2 FitSize(Vec2 authoredSize) const override;

    const std::string& GetText() const { return _text; }
    /// Puts every character back at rest.
    void SetText(std::string text);
    const std::shared_ptr<const Font>& GetFont() const { return _style.font; }
    void SetFont(std::shared_ptr<const Font> font);
    Color GetColor() const { return _ink.color; }
    void SetColor(Color color) { _ink.color = color; }

    /// The code points that are left when the tags are taken out, blanks included.
    const std::u32string& Characters() const { return _parsed.characters; }
    int CharacterCount() const { return static_cast<int>(_poses.size()); }
    /// One for each character, to be changed in place.
    std::span<CharacterPose> Poses() { return _poses; }

    /// Whether it runs over its rectangle even at its smallest size.
    bool Overflows() const { return BlockFor(UiFrame::Of(Object()).rect.Size()).Overflows(); }

private:
    const TextBlock& BlockFor(Vec2 rectSize) const;

    std::string _text;
    TextStyle _style;
    TextBlock::Ink _ink;
    Vec2 _padding{0.0f};      ///< At each side, and above and below.
    Axes _fit = Axes::None;   ///< The rectangle hugs the text; its authored width is then where lines break.
    float _minHeight = 0.0f;  ///< Of a rectangle that hugs.

    RichText _parsed;
    std::vector<CharacterPose> _poses;
    mutable std::optional<TextBlock> _block;
};

}  // namespace Orvane::Engine
