/*
 * Keeps a value within its range and shows it by moving the anchors of the handle and the fill;
 * SetValue and drags both go through SetValueWithoutNotify.
 */
#include "Engine/Ui/Slider.h"

namespace Orvane::Engine {

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("handle", _handle);
    fields.Optional("fill", _fill);
    fields.Optional("minValue", _minValue);
    fields.Optional("maxValue", _maxValue);
    fields.Optional("value", _value);
}

void Slider::Validate() {
    Control::Validate();
    // Equal bounds are refused too, as the fraction is divided by their difference.
    if (_minValue >= _maxValue) {
        throw ContentError("expected minValue below maxValue");
    }
    SetValueWithoutNotify(_value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compares after clamping, so dragging on past an end raises nothing more.
    if (_value != before) {
        ValueChanged.Raise(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    _value = value > _minValue ? std::min(value, _maxValue) : _minValue;
    const float fraction = (_value - _minValue) / (_maxValue - _minValue);
    _handle->SetAnchors({fraction, _handle->AnchorMin().y}, {fraction, _handle->AnchorMax().y});
    if (_fill) {
        _fill->SetAnchors(_fill->AnchorMin(), {fraction, _fill->AnchorMax().y});
    }
}

void Slider::OnDrag(Vec2 position) {
    const UiFrame track = UiFrame::Of(*_handle->Object().Parent());
    if (const std::optional<Vec2> local = track.FromScreen(position)) {
        // On a track 200 wide with a range from 0 to 10, a point 50 from the left gives 2.5.
        // SetValue clamps what lies beyond the track.
        SetValue(Lerp(_minValue, _maxValue, (local->x - track.rect.min.x) / track.rect.Size().x));
    }
}

}  // namespace Orvane::Engine
