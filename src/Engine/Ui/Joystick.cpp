/*
 * Turns a drag into a direction at most 1 long and moves the handle to match, with a release
 * sending both back to zero.
 */
#include "Engine/Ui/Joystick.h"

namespace Orvane::Engine {

void Joystick::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("handle", _handle);
    fields.Optional("range", _range, 1.0f);
    fields.Optional("deadZone", _deadZone, 0.0f, 1.0f);
}

void Joystick::OnDrag(Vec2 position) {
    const UiFrame frame = UiFrame::Of(Object());
    if (const std::optional<Vec2> local = frame.FromScreen(position)) {
        const Vec2 push = (*local - frame.rect.Center()) / _range;
        Push(push / std::max(glm::length(push), 1.0f));
    }
}

void Joystick::OnRelease(bool /*isClick*/) { Push(Vec2(0.0f)); }

void Joystick::Push(Vec2 direction) {
    // Only _direction obeys the dead zone: by default a push of 0.05 reads as zero, yet moves the
    // handle 6 units.
    _direction = glm::length(direction) < _deadZone ? Vec2(0.0f) : direction;
    _handle->SetAnchoredPosition(direction * _range);
}

}  // namespace Orvane::Engine
