/*
 * Declares a platform that forwards nearly everything to two members. The ads component belongs to
 * the world and is only referred to here, while the metrica sender is held by value and lent to
 * the ads on boot.
 */
#pragma once

#include "Game/Platforms/Android/AndroidMetricaSender.h"
#include "Game/Platforms/Android/CasAds.h"
#include "Game/Platforms/PreferencesPlatform.h"

namespace Orvane::Platforms::Android {

/// The phone: touch controls, analytics, remote configuration and ads.
class AndroidPlatform : public PreferencesPlatform {
public:
    explicit AndroidPlatform(CasAds& casAds);

    bool IsDesktop() const override { return false; }
    std::string Language() const override;
    void OnBoot() override;

    void SendEvent(const std::string& eventName) override { _metrica.SendEvent(eventName); }
    void SendEvent(const std::string& eventName, const std::string& parameter) override;
    void SendEvent(const std::string& eventName, const Parameters& parameters) override;

    // Goes through the same checks as the timed attempts, so a call may show nothing.
    void ShowInterstitial() override { _casAds->ShowInterstitial(); }
    void ShowRewarded(Callback successCallback, Callback failureCallback) override;

private:
    Engine::Ref<CasAds> _casAds;
    AndroidMetricaSender _metrica;
};

}  // namespace Orvane::Platforms::Android
