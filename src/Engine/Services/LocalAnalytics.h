#pragma once

#include "Engine/Services/Analytics.h"

#include <cstdint>
#include <filesystem>

namespace Orvane::Engine {

/// Appends one JSON object a line to analytics.jsonl in the data folder. A full file replaces analytics.old.jsonl.
/// When the file cannot be written that is reported once, and the events are lost.
class LocalAnalytics : public Analytics {
public:
    static constexpr std::uintmax_t MaxFileSize = 1U << 20U;  ///< Bytes.

    explicit LocalAnalytics(const std::filesystem::path& folder) : _file(folder / "analytics.jsonl") {}

    void Activate(const Settings& settings) override;
    void Report(const std::string& apiKey, const std::string& event,
                const std::optional<std::string>& parameters) override;

private:
    bool Append(const std::string& line) const;

    std::filesystem::path _file;
    std::optional<std::string> _apiKey;
    bool _hasReportedFailure = false;
};

}  // namespace Orvane::Engine
