/*
 * Grows a tutorial widget into view, fits its icon to the platform and shrinks it away again.
 * RevealInstantiate only creates the widget and starts its growth, so the caller still has to call
 * Initialize for the icons and the translated text.
 */
#include "Game/Hud/Views/TutorialProgressView.h"

#include "Game/Common/TweenExtensions.h"

namespace Orvane::Hud::Views {

using namespace Engine;

namespace {

constexpr float ScaleDuration = 0.2f;  ///< Seconds.

}  // namespace

TutorialProgressView& TutorialProgressView::RevealInstantiate(SceneObject& parent,
                                                              const Template<TutorialProgressView>& source) {
    auto& view = parent.GetWorld().Instantiate(source, {&parent});
    Common::BindToLocalScale(Tween(Zero, One, ScaleDuration).WithEase(Ease::InExpo), view.Object());
    return view;
}

void TutorialProgressView::Describe(Fields& fields) {
    fields.Required("fillImage", _fillImage);
    fields.Optional("mobileIcon", _mobileIcon);
    fields.Optional("desktopIcon", _desktopIcon);
    fields.Required("tmpTranslate", _tmpTranslate);
}

void TutorialProgressView::Initialize(const Platforms::IPlatform& platform, Settings::SettingsModel& settings) {
    // Either icon may be left out; if both are there, exactly one is active.
    if (_mobileIcon) {
        _mobileIcon->SetActive(!platform.IsDesktop());
    }
    if (_desktopIcon) {
        _desktopIcon->SetActive(platform.IsDesktop());
    }
    _tmpTranslate->Initialize(settings);
}

void TutorialProgressView::Destroy() {
    // The flag is set before the tween starts, so a call during the 0.2 s of shrinking cannot
    // start it over from full size.
    if (!std::exchange(_isDestroying, true)) {
        Common::ScaleAndDestroy(Tween(One, Zero, ScaleDuration).WithEase(Ease::OutExpo), Object());
    }
}

}  // namespace Orvane::Hud::Views
