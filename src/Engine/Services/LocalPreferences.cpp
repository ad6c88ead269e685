/*
 * Holds all values in memory, reads them on construction and writes the whole set back on Save.
 * Setters only change the map and mark it unsaved, so they never touch the disk. Two files are
 * kept so that one can be read if the other is damaged.
 */
#include "Engine/Services/LocalPreferences.h"

#include "Engine/Core/ContentError.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

#include <cmath>
#include <limits>

namespace Orvane::Engine {
namespace fs = std::filesystem;

LocalPreferences::LocalPreferences(const fs::path& folder)
    : _file(folder / "preferences.json"), _lastGoodCopy(folder / "preferences.last-good.json") {
    // No file at all is a fresh start, even beside an old copy: deleting it is how a player wipes everything.
    if (std::error_code error; !fs::exists(_file, error) || Read(_file)) {
        return;
    }
    Log::Warning("{} is damaged and is set aside; {}", _file.string(),
                 Read(_lastGoodCopy) ? "using the last good copy" : "there is no good copy, so starting afresh");
    // Both flags must be set before Save: the first makes it copy the damaged file aside, the
    // second keeps it from returning early.
    _isFileDamaged = true;
    _hasUnsavedChanges = true;
    LocalPreferences::Save();
}

template <class T>
const T* LocalPreferences::Find(const std::string& key) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : entry->second.As<T>();
}

int LocalPreferences::GetInt(const std::string& key, int defaultValue) const {
    const auto* value = Find<std::int64_t>(key);
    // A stored number outside the range of int, such as 3000000000, reads as the default and is
    // not cut down.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : defaultValue;
}

float LocalPreferences::GetFloat(const std::string& key, float defaultValue) const {
    const auto* value = Find<double>(key);
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : defaultValue;
}

std::string LocalPreferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : defaultValue;
}

void LocalPreferences::Set(const std::string& key, Data::Value value) {
    _values[key] = Data(std::move(value));
    _hasUnsavedChanges = true;
}

void LocalPreferences::Save() {
    if (!_hasUnsavedChanges) {
        return;
    }
    const std::string text = Data(Data::Object(_values.begin(), _values.end())).ToJson(true) + "\n";
    try {
        SetAsideDamagedFile();
        // The copy is replaced only after the main file is written, so a failure here leaves the
        // earlier copy. The unsaved flag falls last, which lets the next Save retry.
        WriteFileAtomically(_file, text);
        WriteFileAtomically(_lastGoodCopy, text);
        _hasUnsavedChanges = false;
    } catch (const std::system_error& error) {
        if (!std::exchange(_hasReportedFailure, true)) {
            Log::Error("Progress and settings cannot be saved: {}", error.what());
        }
    }
}

bool LocalPreferences::Read(const fs::path& file) {
    try {
        const Data data = Data::Parse(ReadFile(file).value_or(""), file.string());
        const auto* members = data.As<Data::Object>();
        if (members) {
            // Replaced only once the text has parsed as an object, so a failed read leaves the
            // values alone.
            _values = {members->begin(), members->end()};
        }
        return members != nullptr;
    } catch (const ContentError&) {
        return false;
    }
}

void LocalPreferences::SetAsideDamagedFile() {
    // Takes the first free number: with 1 and 2 taken, the copy becomes
    // preferences.damaged-3.json. If copying throws, the flag stays set and Save ends before it
    // overwrites the damaged file.
    for (int number = 1; _isFileDamaged; ++number) {
        const fs::path aside = _file.parent_path() / fmt::format("preferences.damaged-{}.json", number);
        if (!fs::exists(aside)) {
            // Copied, not moved: a kill before the new file is in place must not look like a fresh start.
            fs::copy(_file, aside);
            _isFileDamaged = false;
        }
    }
}

}  // namespace Orvane::Engine
