/*
 * Runs the hover effect's scale tween, one at a time, and restores the recorded scale on
 * disabling.
 */
#include "Game/Menu/Animations/ButtonHoverEffect.h"

#include "Engine/Scene/Fields.h"
#include "Game/Common/TweenExtensions.h"

namespace Orvane::Menu::Animations {

using namespace Engine;

void ButtonHoverEffect::Describe(Fields& fields) {
    fields.Optional("hoverScale", _hoverScale, 0.0f);
    fields.Optional("duration", _duration, 0.0f);
}

void ButtonHoverEffect::OnDisable() {
    // Cancelled first, since a tween still running would overwrite the restored scale.
    _handle.Cancel();
    Object().SetLocalScale(_originalScale);
}

void ButtonHoverEffect::Scale(Vec3 from, Vec3 to) {
    _handle.Cancel();
    _handle = Common::BindToLocalScale(Tween(from, to, _duration), Object());
}

}  // namespace Orvane::Menu::Animations
