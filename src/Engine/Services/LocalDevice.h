#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Services/Device.h"

#include <filesystem>
#include <optional>

namespace Orvane::Engine {

/// The machine that the program runs on, with whatever facts the command line overrides.
class LocalDevice : public Device {
public:
    struct Overrides {
        bool isPhone = false;
        std::optional<std::string> systemLanguage;
        std::optional<std::string> userName;
        std::optional<bool> network;
    };

    explicit LocalDevice(Overrides overrides) : _overrides(std::move(overrides)) {}

    /// Where this user's saved games go by default.
    static std::filesystem::path UserDataFolder();

    bool IsPhone() const override { return _overrides.isPhone; }
    std::string SystemLanguage() const override;
    char DecimalSeparator() const override { return _decimalSeparator; }
    std::string UserName() const override;
    Reachability Network() const override;
    std::string ApplicationVersion() const override { return Version(); }
    void OpenUrl(const std::string& url) override;

    static std::string Version();
    void SetNetwork(bool reachable) { _overrides.network = reachable; }
    void SetDecimalSeparator(char separator) { _decimalSeparator = separator; }
    /// Only a game that a person is playing starts a browser; tests and the playtest program just hear of it.
    void AllowBrowser() { _mayStartBrowser = true; }

    Event<const std::string&> UrlOpened;

private:
    Overrides _overrides;
    char _decimalSeparator = UsersDecimalSeparator();
    bool _mayStartBrowser = false;

    static char UsersDecimalSeparator();
};

}  // namespace Orvane::Engine
