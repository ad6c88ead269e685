#pragma once

#include "Engine/Ui/Control.h"
#include "Engine/Ui/RectTransform.h"

namespace Orvane::Engine {

/// A horizontal slider. Its handle travels across the rectangle of the handle's parent.
class Slider : public Control {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    float Value() const { return _value; }
    /// Clamps it to the range, and raises ValueChanged if that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    Event<float> ValueChanged;

private:
    void OnDrag(Vec2 position) override;

    Ref<RectTransform> _handle;
    Ref<RectTransform> _fill;  ///< Its right anchor follows the value.
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
};

}  // namespace Orvane::Engine
