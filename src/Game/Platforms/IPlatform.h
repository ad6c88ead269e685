#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Platforms {

/// The game's gateway to the device: storage, language, analytics and ads.
class IPlatform {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using Callback = std::function<void()>;

    virtual ~IPlatform() = default;

    /// Keyboard, mouse and a system cursor.
    virtual bool IsDesktop() const = 0;
    /// The code of the language that a new player starts in.
    virtual std::string Language() const = 0;

    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    /// Stored as the integer 1 or 0.
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;

    /// Called once, by the boot scene.
    virtual void OnBoot() = 0;

    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const std::string& parameter) = 0;
    virtual void SendEvent(const std::string& eventName, const Parameters& parameters) = 0;

    /// The platform may decline silently.
    virtual void ShowInterstitial() = 0;
    /// Calls at most one of the two, once, now or later; neither when the ad is closed without a reward. Either may
    /// be empty.
    virtual void ShowRewarded(Callback successCallback, Callback failureCallback) = 0;

    /// Makes what has been stored durable.
    virtual void Save() = 0;
};

}  // namespace Orvane::Platforms
