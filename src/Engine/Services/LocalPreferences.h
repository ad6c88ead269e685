#pragma once

#include "Engine/Core/Data.h"
#include "Engine/Services/Preferences.h"

#include <filesystem>
#include <map>

namespace Orvane::Engine {

/// Keeps preferences.json in the data folder, and a copy of it to fall back on. A damaged file is set aside under
/// another name. When the folder cannot be written that is reported once, and the values last for this run.
class LocalPreferences : public Preferences {
public:
    explicit LocalPreferences(const std::filesystem::path& folder);

    bool HasKey(const std::string& key) const override { return _values.contains(key); }
    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetInt(const std::string& key, int value) override { Set(key, std::int64_t{value}); }
    void SetFloat(const std::string& key, float value) override { Set(key, double{value}); }
    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
    void Save() override;

private:
    template <class T>
    const T* Find(const std::string& key) const;
    void Set(const std::string& key, Data::Value value);
    bool Read(const std::filesystem::path& file);
    void SetAsideDamagedFile();

    std::filesystem::path _file;
    std::filesystem::path _lastGoodCopy;
    std::map<std::string, Data> _values;
    bool _isFileDamaged = false;
    bool _hasUnsavedChanges = false;
    bool _hasReportedFailure = false;
};

}  // namespace Orvane::Engine
