#pragma once

#include <optional>
#include <string>

namespace Orvane::Engine {

/// Tells the publisher what players do. Reporting never fails as far as the caller can tell.
class Analytics {
public:
    struct Settings {
        std::string apiKey;
        /// The game has been launched before, so a first activation is not a new installation.
        bool firstActivationIsUpdate = false;
    };

    virtual ~Analytics() = default;

    virtual void Activate(const Settings& settings) = 0;
    /// Dropped unless the service has been activated with this key. The parameters are a JSON text.
    virtual void Report(const std::string& apiKey, const std::string& event,
                        const std::optional<std::string>& parameters) = 0;
};

}  // namespace Orvane::Engine
