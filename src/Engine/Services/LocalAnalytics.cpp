/*
 * Appends each event as one line of JSON to a local file, provided that its key matches the one
 * last given to Activate. Write failures reach the log once and never the caller.
 */
#include "Engine/Services/LocalAnalytics.h"

#include "Engine/Core/ContentError.h"
#include "Engine/Core/Data.h"
#include "Engine/Core/Log.h"

#include <fstream>

namespace Orvane::Engine {
namespace {

/// What is not JSON is kept as a string, so that the line stays readable.
Data ParseParameters(const std::string& text) {
    try {
        return Data::Parse(text, "event parameters");
    } catch (const ContentError&) {
        return Data(text);
    }
}

}  // namespace

void LocalAnalytics::Activate(const Settings& settings) {
    _apiKey = settings.apiKey;
    Log::Debug("Analytics activated for {} installation", settings.firstActivationIsUpdate ? "an existing" : "a new");
}

void LocalAnalytics::Report(const std::string& apiKey, const std::string& event,
                            const std::optional<std::string>& parameters) {
    if (apiKey != _apiKey) {
        return;
    }
    Data::Object record{{"event", Data(event)}};
    if (parameters) {
        record.emplace_back("parameters", ParseParameters(*parameters));
    }
    if (!Append(Data(std::move(record)).ToJson() + '\n') && !std::exchange(_hasReportedFailure, true)) {
        Log::Warning("Cannot write {}; analytics events are lost", _file.string());
    }
}

bool LocalAnalytics::Append(const std::string& line) const {
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    // A missing file sets the error, so nothing is rotated. A line that fills the file to exactly
    // MaxFileSize still fits. Past that, a.jsonl becomes a.old.jsonl and replaces the previous
    // one, so at most one old file is kept.
    if (const auto size = std::filesystem::file_size(_file, error); !error && size + line.size() > MaxFileSize) {
        std::filesystem::rename(_file, std::filesystem::path(_file).replace_extension(".old.jsonl"), error);
        if (error) {
            return false;
        }
    }
    // Flushing before the stream is tested makes a failed write show in the result, as does a file
    // that could not be opened.
    return static_cast<bool>(std::ofstream(_file, std::ios::binary | std::ios::app) << line << std::flush);
}

}  // namespace Orvane::Engine
