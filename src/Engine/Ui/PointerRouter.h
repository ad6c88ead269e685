#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Ui/Control.h"

namespace Orvane::Engine {

/// Turns what the pointers do, and what they are over, into hover notices and presses of controls.
class PointerRouter {
public:
    struct Hit {
        Pointer pointer;
        Ref<SceneObject> object;  ///< Null when it is over no UI.
    };

    /// Takes all of a frame's pointers.
    void Route(const std::vector<Hit>& hits);
    void ReleaseAll();

private:
    struct Hover {
        Ref<Component> component;
        IPointerHoverHandler* handler = nullptr;

        bool operator==(const Hover&) const = default;
    };

    void UpdateHovers(const std::vector<Hit>& hits);
    void Press(const Hit& hit);
    static void Follow(Control& control, const std::vector<Hit>& hits);

    std::vector<Hover> _hovers;
    std::vector<Ref<Control>> _held;
};

}  // namespace Orvane::Engine
