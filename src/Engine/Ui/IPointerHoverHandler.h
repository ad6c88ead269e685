#pragma once

namespace Orvane::Engine {

/// For a component that wants to know when the mouse, or a finger that is down, is on its object or a descendant.
/// A disabled component hears nothing.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter() = 0;
    virtual void OnPointerExit() = 0;
};

}  // namespace Orvane::Engine
