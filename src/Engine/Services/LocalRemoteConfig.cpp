/*
 * Imitates a remote server with a local file. Fetch only queues a request; Update then runs
 * Download and calls one of the two callbacks. A value travels from the server file to _fetched
 * and, on Activate, to _active, which is all that GetString reads. Until Initialize has run, every
 * fetch ends in NotInitialized.
 */
#include "Engine/Services/LocalRemoteConfig.h"

#include "Engine/Core/ContentError.h"
#include "Engine/Core/Data.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

namespace Orvane::Engine {

LocalRemoteConfig::LocalRemoteConfig(const std::filesystem::path& folder, const Clock& clock, const Device& device)
    : _server(folder / "remote_config.json"),
      _cache(folder / "remote_config.fetched.json"),
      _clock(clock),
      _device(device) {}

void LocalRemoteConfig::Initialize(const Settings& settings) {
    _settings = settings;
    // Brings back what an earlier run fetched, so Activate has values before any fetch in this
    // one. A cache that does not parse counts as empty.
    _fetched = Parse(ReadFile(_cache).value_or("")).value_or(Values());
}

void LocalRemoteConfig::Fetch(std::function<void()> onSuccess, std::function<void(const std::string&)> onError) {
    _requests.push_back({std::move(onSuccess), std::move(onError)});
}

std::string LocalRemoteConfig::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto entry = _active.find(key);
    return entry == _active.end() ? defaultValue : entry->second;
}

void LocalRemoteConfig::Update() {
    // The queue is emptied before the callbacks run, so a Fetch made inside one waits for the next
    // Update.
    for (const Request& request : std::exchange(_requests, {})) {
        if (const auto error = Download()) {
            request.onError(*error);
        } else {
            request.onSuccess();
        }
    }
}

std::optional<LocalRemoteConfig::Values> LocalRemoteConfig::Parse(const std::string& text) {
    Data data;
    try {
        data = Data::Parse(text, "remote configuration");
    } catch (const ContentError&) {
        return std::nullopt;
    }
    const auto* members = data.As<Data::Object>();
    if (!members) {
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : *members) {
        // One value that is not a string rejects the whole object.
        if (!value.As<std::string>()) {
            return std::nullopt;
        }
        values[key] = *value.As<std::string>();
    }
    return values;
}

std::optional<std::string> LocalRemoteConfig::Download() {
    const double now = _clock.Now(TimeBase::Real);
    if (!_settings) {
        return "NotInitialized";
    }
    // With an interval of 60 and a fetch at 100, a request at 130 is throttled and one at 160 goes
    // through.
    if (_lastFetchTime && now - *_lastFetchTime < static_cast<double>(_settings->throttleInterval)) {
        return "Throttled";
    }
    if (_device.Network() == Reachability::NotReachable) {
        return "NoNetwork";
    }
    // Set before reading, so a missing or malformed file uses up the interval too, while the
    // refusals above do not.
    _lastFetchTime = now;
    const auto text = ReadFile(_server);
    const auto values = text ? Parse(*text) : std::nullopt;
    if (!text || !values) {
        return text ? "Malformed" : "NotFound";
    }
    if (_settings->logging) {
        Log::Debug("Fetched {} remote values", values->size());
    }
    // The exchange stores the new values and yields the old ones to compare with, so the cache is
    // written only on a change.
    if (*values != std::exchange(_fetched, *values)) {
        try {
            WriteFileAtomically(_cache, *text);
        } catch (const std::system_error& error) {
            Log::Warning("The remote values cannot be kept for the next run: {}", error.what());
        }
    }
    return std::nullopt;
}

}  // namespace Orvane::Engine
