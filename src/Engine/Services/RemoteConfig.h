#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Orvane::Engine {

/// String values that the publisher can change after release.
class RemoteConfig {
public:
    struct Settings {
        std::string clientId;
        bool logging = false;
        std::int64_t throttleInterval = 0;  ///< Seconds; a fetch sooner than this after the last one fails.
    };

    virtual ~RemoteConfig() = default;

    virtual void Initialize(const Settings& settings) = 0;
    /// One of the two is called on a later frame; the second is given the error's name.
    virtual void Fetch(std::function<void()> onSuccess, std::function<void(const std::string&)> onError) = 0;
    /// Makes the values last fetched, in this run or an earlier one, the ones that GetString reads.
    virtual void Activate() = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
};

}  // namespace Orvane::Engine
