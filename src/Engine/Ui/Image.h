#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Painter.h"

namespace Orvane::Engine {

/// Fills its rectangle with a tinted sprite, or without one with plain colour.
class Image : public Component, public IGraphic {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void Draw(const Painter& painter) const override;

    const std::shared_ptr<const Texture>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Texture> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Moves the drawn colour towards this one by its alpha. It is how a control shows its state.
    void SetHighlight(Color highlight) { _highlight = highlight; }
    /// How much of it is shown, from the left.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// Whether it keeps the pointer from the UI behind it, however transparent it is.
    bool IsRaycastTarget() const { return _raycastTarget || _blocksWorld; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }
    bool BlocksWorld() const { return _blocksWorld; }

private:
    Rect Area(const Rect& rect) const;
    Color DrawnColor() const;
    void DrawFading(const Painter& painter, const Rect& area, float fillEnd) const;

    std::shared_ptr<const Texture> _sprite;
    Color _color;
    Color _highlight = Color{}.WithAlpha(0.0f);
    float _fillAmount = 1.0f;
    float _border = 0.0f;       ///< Pixels along each edge of the sprite that do not stretch.
    float _borderScale = 1.0f;  ///< Units that one of those pixels takes.
    bool _preserveAspect = false;
    /// Without a sprite: to nothing at its right edge. A software driver draws that far faster than a sprite of it.
    bool _fadesRight = false;
    bool _raycastTarget = false;
    bool _blocksWorld = false;
};

}  // namespace Orvane::Engine
