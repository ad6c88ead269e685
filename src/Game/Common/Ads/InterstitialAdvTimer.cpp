/*
 * Runs the ad popup as one routine: wait until an ad may interrupt, open, wait for the confirm
 * click, animate out, then bring the mobile controls back and refresh the HUD. The click handler
 * asks the platform for the ad and lets the routine go on through _isClickedAd. Initialize must
 * come before ShowAdvWithTimer, as the routine uses the pointers it stores.
 */
#include "Game/Common/Ads/InterstitialAdvTimer.h"

#include "Game/Character/Input/MobileInput.h"
#include "Game/Common/TweenExtensions.h"
#include "Game/Hud/HudScreen.h"

namespace Orvane::Common {

using namespace Engine;

namespace {

// All in real seconds.
constexpr float FadeInDuration = 0.5f;
constexpr float GrowDelay = 0.3f;
constexpr float GrowDuration = 0.3f;
// The routine waits this long before it hides the panel, so ShrinkDelay plus ShrinkDuration, here
// 0.1 + 0.2 = 0.3, must not exceed it, or the shrinking would be cut off.
constexpr float FadeOutDuration = 0.3f;
constexpr float ShrinkDelay = 0.1f;
constexpr float ShrinkDuration = 0.2f;

}  // namespace

void InterstitialAdvTimer::Initialize(Platforms::IPlatform& platform, AdAvailabilityService& adAvailabilityService,
                                      Panel panel, Character::Input::IInputService& inputService,
                                      Hud::HudScreen& hudScreen) {
    _platform = &platform;
    _adAvailabilityService = &adAvailabilityService;
    _panel = std::move(panel);
    _inputService = &inputService;
    _hudScreen = hudScreen;
    _confirmClicked = _panel.confirm->Clicked.Subscribe(this, &InterstitialAdvTimer::OnClickAdConfirm);
}

void InterstitialAdvTimer::OnDestroy() {
    // Null if Initialize was never called. The service outlives the scene, so a popup destroyed
    // while open has to take its flag back.
    if (_adAvailabilityService) {
        _adAvailabilityService->SetIsAdMenuDisplay(false);
    }
}

void InterstitialAdvTimer::ShowAdvWithTimer() {
    _timerRoutine.Stop();
    _timerRoutine = StartRoutine(PopupRoutine());
}

Routine InterstitialAdvTimer::PopupRoutine() {
    co_await Until([this] { return _adAvailabilityService->IsAdAvailable(); });
    Open();
    _adAvailabilityService->SetIsAdMenuDisplay(true);

    co_await Until([this] { return _isClickedAd; });
    _isClickedAd = false;
    AnimateOut();
    co_await RealSeconds(FadeOutDuration);

    _panel.root->SetActive(false);
    Character::Input::ShowMobileControls(*_inputService);
    _hudScreen->UpdateHierarchy();
    _adAvailabilityService->SetIsAdMenuDisplay(false);
}

void InterstitialAdvTimer::Open() const {
    SetColorA(*_panel.background, 0.0f);
    _panel.body->SetLocalScale(Zero);
    Character::Input::HideMobileControls(*_inputService);
    _panel.root->SetActive(true);
    _panel.root->SetAsLastSibling();

    // Runs once the body has grown, 0.3 + 0.3 = 0.6 seconds after opening, and undoes the lock
    // that the last click left on the button.
    const auto enableConfirm = [confirm = _panel.confirm] { confirm->SetInteractable(true); };
    BindToColorA(Tween(0.0f, 1.0f, FadeInDuration).WithEase(Ease::InExpo).InRealTime(), _panel.background);
    BindToLocalScale(Tween(Zero, One, GrowDuration)
                         .WithDelay(GrowDelay)
                         .WithEase(Ease::InQuart)
                         .InRealTime()
                         .OnComplete(enableConfirm),
                     *_panel.body);
}

void InterstitialAdvTimer::AnimateOut() const {
    BindToColorA(Tween(1.0f, 0.0f, FadeOutDuration).WithEase(Ease::OutExpo).InRealTime(), _panel.background);
    BindToLocalScale(Tween(One, Zero, ShrinkDuration).WithDelay(ShrinkDelay).WithEase(Ease::OutQuart).InRealTime(),
                     *_panel.body);
}

void InterstitialAdvTimer::OnClickAdConfirm() {
    // Locked at the first click, so that a second one during the fade can't ask for another ad.
    _panel.confirm->SetInteractable(false);
    _platform->ShowInterstitial();
    _isClickedAd = true;
}

}  // namespace Orvane::Common
