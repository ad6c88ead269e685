/*
 * Raises Clicked once per press: in OnPress when _clickOnPress is set, otherwise on a release that
 * counts as a click.
 */
#include "Engine/Ui/Button.h"

namespace Orvane::Engine {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("clickOnPress", _clickOnPress);
}

void Button::OnPress(Vec2 /*position*/) {
    if (_clickOnPress) {
        Clicked.Raise();
    }
}

void Button::OnRelease(bool isClick) {
    if (isClick && !_clickOnPress) {
        Clicked.Raise();
    }
}

}  // namespace Orvane::Engine
