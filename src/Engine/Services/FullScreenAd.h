#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Services/AdNetwork.h"

namespace Orvane::Engine {

/// A scene's handle on one format of ad. It hears only of the ads that it presented, and only while it exists.
class FullScreenAd : public Component {
public:
    void Awake() override;

    bool IsReady() const { return Service<AdNetwork>().IsReady(_format); }
    void Load() const { Service<AdNetwork>().Load(_format); }
    /// Does nothing while the ad that it presented last is still on the screen.
    void Present();

    Event<> Loaded;
    Event<const std::string&> FailedToLoad;
    Event<const std::string&> FailedToShow;
    Event<> Shown;
    /// Only for a rewarded ad, just before Closed.
    Event<> Rewarded;
    Event<> Closed;

protected:
    explicit FullScreenAd(AdFormat format) : _format(format) {}

private:
    AdFormat _format;
    bool _isPresenting = false;
    Subscriptions _loading;
};

class AppOpenAd : public FullScreenAd {
public:
    AppOpenAd() : FullScreenAd(AdFormat::AppOpen) {}
};

class InterstitialAd : public FullScreenAd {
public:
    InterstitialAd() : FullScreenAd(AdFormat::Interstitial) {}
};

class RewardedAd : public FullScreenAd {
public:
    RewardedAd() : FullScreenAd(AdFormat::Rewarded) {}
};

}  // namespace Orvane::Engine
