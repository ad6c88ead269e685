#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Ui/UiFrame.h"

namespace Orvane::Engine {

/// Adds one object's quads to a draw list, joining the last batch when the texture is the same.
struct Painter {
    DrawList& list;
    UiFrame frame;
    float alpha = 1.0f;
    float pixelsPerUnit = 1.0f;
    bool isOnScreen = true;

    /// `uv.min` is the texture coordinate of the area's bottom left corner.
    void Quad(const Texture* texture, const Rect& area, const Rect& uv, Color color) const;
    /// Turned about its centre, and flattened again.
    void TurnedQuad(const Texture* texture, const Rect& area, const Rect& uv, Color color, Quat rotation) const;
    /// Plain, blending from one colour at its left edge to another at its right.
    void Blend(const Rect& area, Color left, Color right) const;
    /// The nearest height that falls on a whole pixel.
    float SnapY(float y) const;

private:
    /// The colours go round from the bottom left corner, up first.
    void Add(const Texture* texture, const Rect& area, const Rect& uv, std::array<Color, 4> colors,
             Quat rotation) const;
};

/// A component that draws within its object's rectangle.
class IGraphic {
public:
    virtual ~IGraphic() = default;
    virtual void Draw(const Painter& painter) const = 0;
};

}  // namespace Orvane::Engine
