#pragma once

#include "Engine/Ui/IPointerHoverHandler.h"
#include "Engine/Ui/Image.h"

namespace Orvane::Engine {

/// The base of what can be pressed. Its whole rectangle takes the pointer, one at a time, and it follows that pointer
/// until it is let go.
class Control : public Component, public IPointerHoverHandler {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnDisable() override;
    void OnPointerEnter() override { _isHovered = true; }
    void OnPointerExit() override { _isHovered = false; }

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Enabled and interactable, and in no group that is not.
    bool TakesInput() const;
    /// Of everything on and below its object.
    float Opacity() const { return _interactable ? 1.0f : _disabledAlpha; }

protected:
    /// Positions are in pixels.
    virtual void OnPress(Vec2 position) { OnDrag(position); }
    virtual void OnDrag(Vec2 /*position*/) {}
    /// Not a click when the pointer has left it, the touch was cancelled, or it has stopped taking input.
    virtual void OnRelease(bool /*isClick*/) {}

private:
    friend class PointerRouter;

    void Update() override;
    void Release(bool isClick);

    bool _interactable = true;
    Ref<Image> _target;                          ///< Shows the state; by default the object's own image.
    Color _hoverColor{1.0f, 1.0f, 1.0f, 0.15f};  ///< See Image::SetHighlight.
    Color _pressedColor{0.0f, 0.0f, 0.0f, 0.25f};
    float _disabledAlpha = 0.45f;

    bool _isHovered = false;
    std::optional<int> _pointerId;  ///< Of the pointer that holds it down.
    Color _highlight = Color{}.WithAlpha(0.0f);
};

}  // namespace Orvane::Engine
