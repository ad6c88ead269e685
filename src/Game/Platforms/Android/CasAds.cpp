/*
 * Runs three kinds of full-screen ad through one component. Initialize leads, after a delay, to
 * the ad manager's start; once that reports back, the app-open ad is presented and the
 * interstitial loop begins. Interstitials share one flag that records whether time is held, and
 * rewarded ads share one pair of pending callbacks.
 */
#include "Game/Platforms/Android/CasAds.h"

#include "Engine/Core/Log.h"
#include "Game/Platforms/RemoteFlags.h"

#include <sstream>

namespace Orvane::Platforms::Android {

using namespace Engine;

namespace {

constexpr float StartDelay = 2.0f;   // Seconds.
constexpr float MaxAdTime = 120.0f;  // Seconds; only the authored value is held to it.

// Reads a number and then insists that nothing but white space follows. "45" gives 45, while
// "45s", "4.5", an empty text and a number too large for an int give nothing.
std::optional<int> ParseWholeNumber(const std::string& text) {
    std::istringstream stream(text);
    int number = 0;
    std::string rest;
    return stream >> number && !(stream >> rest) ? std::optional(number) : std::nullopt;
}

// An authored reference wins; otherwise the component is looked for on the same object. With
// neither, the content is rejected here, so later code can use the reference unchecked.
template <class T>
void FillFrom(const SceneObject& object, Ref<T>& reference) {
    if (!reference) {
        reference = object.GetComponent<T>();
    }
    if (!reference) {
        throw ContentError("this object has no {}", TypeName<T>());
    }
}

}  // namespace

void CasAds::Describe(Fields& fields) {
    fields.Optional("adTime", _adTime, 0.0f, MaxAdTime);
    fields.Optional("interstitial", _interstitial);
    fields.Optional("appOpen", _appOpen);
    fields.Optional("manager", _manager);
    fields.Optional("rewardedAdv", _rewardedAdv);
}

void CasAds::Validate() {
    FillFrom(Object(), _interstitial);
    FillFrom(Object(), _appOpen);
    FillFrom(Object(), _manager);
    FillFrom(Object(), _rewardedAdv);
}

void CasAds::Awake() {
    _interstitialEvents += _interstitial->Closed.Subscribe(this, &CasAds::ReleaseTime);
    _interstitialEvents += _interstitial->FailedToLoad.Subscribe(this, &CasAds::OnInterstitialFailed);
    _interstitialEvents += _interstitial->FailedToShow.Subscribe(this, &CasAds::OnInterstitialFailed);
    // Needs the sender that Initialize stores, so no interstitial may be shown before that call.
    _interstitialEvents += _interstitial->Shown.Subscribe([this] { _metrica->SendEvent("InterstitialShown"); });
}

void CasAds::Initialize(const AndroidMetricaSender& metrica) {
    _metrica = &metrica;
    StartRoutine(InitializeLater());
}

Routine CasAds::InitializeLater() {
    co_await Seconds(StartDelay);
    InitializeTry();
}

void CasAds::InitializeTry() {
    // Read once per run, so a value fetched later does not change the interval. The default of
    // "70" replaces the authored time; only an empty value leaves that in force.
    if (const std::string adTime = Service<RemoteConfig>().GetString("AdTime", "70"); !adTime.empty()) {
        const std::optional<int> seconds = ParseWholeNumber(adTime);
        if (!seconds) {
            Log::Error(R"(The remote value "AdTime" is "{}", not a whole number; there are no ads in this run)",
                       adTime);
            return;
        }
        _adTime = static_cast<float>(*seconds);
    }
    // Subscribed before the manager starts, so that an immediate answer is not missed.
    _serviceInitialized = _manager->Initialized().Subscribe(this, &CasAds::OnServiceInitialized);
    _manager->Initialize();
}

void CasAds::OnServiceInitialized() {
    StartRoutine(InterstitialLoop());
    // One answer is enough: a second would start another interstitial loop beside the first.
    _serviceInitialized.Reset();
    if (_appOpen->IsReady()) {
        _appOpen->Present();
        return;
    }
    _appOpenLoaded = _appOpen->Loaded.Subscribe([this] {
        _appOpen->Present();
        _appOpenLoaded.Reset();
    });
    _appOpen->Load();
}

Routine CasAds::InterstitialLoop() {
    while (true) {
        // The wait comes first, so the earliest timed ad is a whole interval after the service is
        // ready. Real time keeps it running while the game's time is held.
        co_await RealSeconds(_adTime);
        ShowInterstitial();
    }
}

void CasAds::ShowInterstitial() {
    Log::Info("i");
    // Asked at each attempt, so the remote switch can take effect in the middle of a run.
    if (!AreInterstitialsOn(Service<RemoteConfig>())) {
        return;
    }
    Log::Info("flag completed");
    // One on screen already holds time, and it alone may release it.
    if (_timeChanged || !_interstitial->IsReady()) {
        return;
    }
    Log::Info("ad ready ccompleted");
    // Time is held and the flag set before the ad is presented. A failure raised from within
    // Present then finds the flag and releases time; in the other order time would stay held.
    Time().HoldTime();
    _timeChanged = true;
    _interstitial->Present();
    Log::Info("Interstitial");
}

void CasAds::OnInterstitialFailed(const std::string& error) {
    Log::Warning("{}", error);
    ReleaseTime();
}

void CasAds::ReleaseTime() {
    // Closing and both failures end up here, and a failed load can come with no ad up. Clearing
    // the flag as it is read gives exactly one release for each hold.
    if (std::exchange(_timeChanged, false)) {
        Time().ReleaseTime();
    }
}

void CasAds::ShowRewarded(IPlatform::Callback onSuccess, IPlatform::Callback onFailed) {
    // Drops the handlers of an earlier request, which would otherwise answer this one a second
    // time.
    _rewardedEvents.Reset();
    _rewardedEvents += _rewardedAdv->Rewarded.Subscribe([this] { FinishRewarded(true); });
    _rewardedEvents += _rewardedAdv->FailedToShow.Subscribe([this](const std::string& error) {
        FinishRewarded(false);
        Log::Warning("{}", error);
    });
    _onRewardedCallback = std::move(onSuccess);
    _onFailedCallback = std::move(onFailed);
    _rewardedAdv->Present();
}

void CasAds::FinishRewarded(bool isEarned) {
    // The request is cleared first, as its callback may make the next one.
    const IPlatform::Callback callback = isEarned ? _onRewardedCallback : _onFailedCallback;
    _onRewardedCallback = nullptr;
    _onFailedCallback = nullptr;
    _rewardedEvents.Reset();
    if (callback) {
        callback();
    }
}

}  // namespace Orvane::Platforms::Android
