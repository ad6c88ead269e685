#pragma once

#include "Engine/Services/AdManager.h"
#include "Engine/Services/FullScreenAd.h"
#include "Game/Platforms/Android/AndroidMetricaSender.h"
#include "Game/Platforms/IPlatform.h"

namespace Orvane::Platforms::Android {

/// The game's ads: one when it opens, interstitials on a timer, and rewarded ads on request.
class CasAds : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate() override;
    void Awake() override;

    /// Starts the ad service a little later, so that the first remote fetch has had its chance. The sender is the
    /// platform's, which outlives this.
    void Initialize(const AndroidMetricaSender& metrica);
    /// Holds the game's time for as long as the ad is up; whoever owns the time scale, such as the pause menu, goes on
    /// setting it meanwhile. Does nothing unless ads are switched on and one is ready.
    void ShowInterstitial();
    /// Replaces the callbacks of an earlier request that has had no result.
    void ShowRewarded(IPlatform::Callback onSuccess, IPlatform::Callback onFailed);

private:
    Engine::Routine InitializeLater();
    void InitializeTry();
    void OnServiceInitialized();
    Engine::Routine InterstitialLoop();
    void OnInterstitialFailed(const std::string& error);
    void ReleaseTime();
    void FinishRewarded(bool isEarned);

    float _adTime = 30.0f;  ///< Real seconds between interstitial attempts, when the remote "AdTime" is empty.
    Engine::Ref<Engine::InterstitialAd> _interstitial;
    Engine::Ref<Engine::AppOpenAd> _appOpen;
    Engine::Ref<Engine::AdManager> _manager;
    Engine::Ref<Engine::RewardedAd> _rewardedAdv;

    const AndroidMetricaSender* _metrica = nullptr;
    bool _timeChanged = false;  ///< Time is held for an interstitial.
    IPlatform::Callback _onRewardedCallback;
    IPlatform::Callback _onFailedCallback;

    Engine::Subscription _serviceInitialized;
    Engine::Subscription _appOpenLoaded;
    Engine::Subscriptions _interstitialEvents;
    Engine::Subscriptions _rewardedEvents;
};

}  // namespace Orvane::Platforms::Android
