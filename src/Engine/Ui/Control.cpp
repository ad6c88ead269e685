/*
 * Tracks whether a control is hovered or held and fades its image's highlight to match. _pointerId
 * is set while a pointer holds it and Release clears it, while Update picks the pressed or hover
 * colour from that state.
 */
#include "Engine/Ui/Control.h"

#include "Engine/Ui/CanvasGroup.h"

namespace Orvane::Engine {
namespace {

constexpr float HighlightRate = 20.0f;  ///< Share of the way to the new look, per real second.

}  // namespace

void Control::Describe(Fields& fields) {
    fields.Optional("interactable", _interactable);
    fields.Optional("target", _target);
    fields.Optional("hoverColor", _hoverColor);
    fields.Optional("pressedColor", _pressedColor);
    fields.Optional("disabledAlpha", _disabledAlpha, 0.0f, 1.0f);
}

void Control::Validate() {
    if (!_target) {
        _target = Object().GetComponent<Image>();
    }
}

void Control::OnDisable() {
    // A control disabled while held still gets its OnRelease, as no click, so a Joystick returns
    // to zero.
    Release(false);
    _isHovered = false;
    _highlight.a = 0.0f;
    if (_target) {
        _target->SetHighlight(_highlight);
    }
}

bool Control::TakesInput() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (const auto* group = object->GetComponent<CanvasGroup>(); group && !group->IsInteractable()) {
            return false;
        }
    }
    return _interactable && IsActiveAndEnabled();
}

void Control::Update() {
    const bool isLit = (_pointerId || _isHovered) && TakesInput();
    const Color look = _pointerId ? _pressedColor : _hoverColor;
    const float alpha = Lerp(_highlight.a, isLit ? look.a : 0.0f, HighlightRate * Time().Delta(TimeBase::Real));
    // When unlit, the old colour stays and only its alpha falls, so the tint fades out without
    // changing hue.
    _highlight = (isLit ? look : _highlight).WithAlpha(alpha);
    if (_target) {
        _target->SetHighlight(_highlight);
    }
}

void Control::Release(bool isClick) {
    // Emptying _pointerId before the call makes a second Release do nothing, even from within
    // OnRelease.
    if (std::exchange(_pointerId, std::nullopt)) {
        OnRelease(isClick);
    }
}

}  // namespace Orvane::Engine
