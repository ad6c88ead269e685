#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Services/Device.h"
#include "Engine/Services/RemoteConfig.h"

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace Orvane::Engine {

/// Its "server" is remote_config.json in the data folder, a flat object of strings.
class LocalRemoteConfig : public RemoteConfig {
public:
    LocalRemoteConfig(const std::filesystem::path& folder, const Clock& clock, const Device& device);

    void Initialize(const Settings& settings) override;
    void Fetch(std::function<void()> onSuccess, std::function<void(const std::string&)> onError) override;
    void Activate() override { _active = _fetched; }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;

    /// Completes the fetches of earlier frames.
    void Update();

private:
    using Values = std::map<std::string, std::string>;

    struct Request {
        std::function<void()> onSuccess;
        std::function<void(const std::string&)> onError;
    };

    static std::optional<Values> Parse(const std::string& text);
    /// The name of the error, if there is one.
    std::optional<std::string> Download();

    std::filesystem::path _server;
    std::filesystem::path _cache;
    const Clock& _clock;
    const Device& _device;
    std::optional<Settings> _settings;
    std::optional<double> _lastFetchTime;
    std::vector<Request> _requests;
    Values _fetched;
    Values _active;
};

}  // namespace Orvane::Engine
