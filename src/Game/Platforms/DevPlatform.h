#pragma once

#include "Game/Platforms/PreferencesPlatform.h"

namespace Orvane::Platforms {

/// Real storage, and log lines in place of analytics and ads. Every reward is granted at once.
class DevPlatform : public PreferencesPlatform {
public:
    using PreferencesPlatform::PreferencesPlatform;

    bool IsDesktop() const override { return true; }
    std::string Language() const override { return "ru"; }
    void OnBoot() override;
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const std::string& parameter) override;
    void SendEvent(const std::string& eventName, const Parameters& parameters) override;
    void ShowInterstitial() override;
    void ShowRewarded(Callback successCallback, Callback failureCallback) override;
};

}  // namespace Orvane::Platforms
