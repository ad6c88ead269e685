#pragma once

#include "Engine/Ui/Control.h"
#include "Engine/Ui/RectTransform.h"

namespace Orvane::Engine {

/// An on-screen stick, pushed from the centre of its rectangle.
class Joystick : public Control {
public:
    void Describe(Fields& fields) override;

    /// At most 1 long; zero unless it is being held.
    Vec2 Direction() const { return _direction; }

private:
    void OnDrag(Vec2 position) override;
    void OnRelease(bool isClick) override;
    void Push(Vec2 direction);

    Ref<RectTransform> _handle;
    float _range = 120.0f;   ///< Units from the centre to a full push.
    float _deadZone = 0.1f;  ///< A smaller push counts as none.

    Vec2 _direction{0.0f};
};

}  // namespace Orvane::Engine
