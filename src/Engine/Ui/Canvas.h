#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/UiFrame.h"

namespace Orvane::Engine {

enum class CanvasSpace { Screen, World, WorldOnTop };

constexpr auto EnumNames(CanvasSpace) { return std::array{"Screen", "World", "WorldOnTop"}; }

/// The root of a tree of UI objects. On the screen it covers the window and ignores its object's transform. In the
/// world it is centred on its object, is read looking along the forward axis, and takes no pointer input; nearer to
/// the camera than `nearest` it shrinks, so that it looks no larger than from there.
class Canvas : public Component {
public:
    /// A screen canvas is at least this large, and larger one way when the window has another shape.
    static constexpr Vec2 ReferenceSize{1920.0f, 1080.0f};

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    CanvasSpace Space() const { return _space; }
    int SortOrder() const { return _sortOrder; }
    UiFrame RootFrame() const;
    /// How finely its text is rasterised.
    float PixelsPerUnit() const;

private:
    CanvasSpace _space = CanvasSpace::Screen;
    int _sortOrder = 0;              ///< Higher is in front.
    Vec2 _size{1000.0f, 1000.0f};    ///< In the world only.
    float _unitsPerMetre = 1000.0f;  ///< In the world only.
    float _nearest = 0.0f;           ///< Metres, in the world only; none when 0.
};

/// The enabled canvases, in the order in which they were enabled.
struct ActiveCanvases {
    std::vector<const Canvas*> all;
};

}  // namespace Orvane::Engine
