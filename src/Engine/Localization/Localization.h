#pragma once

#include "Engine/Core/Assets.h"

#include <optional>

namespace Orvane::Engine {

/// Looks texts up in assets/strings/<table>.json and voice clips in assets/voices/<table>.json. Both kinds of table
/// map a key to its value in each locale; what a locale lacks is taken from the first one.
class Localization {
public:
    /// The selected locale starts as the system's language if that is among the locales, else as the first.
    Localization(Assets& assets, std::vector<std::string> locales, const std::string& systemLanguage);

    const std::vector<std::string>& Locales() const { return _locales; }
    const std::string& SelectedLocale() const { return _selected; }
    void SelectLocale(const std::string& code) { _selected = code; }

    /// A missing entry gives a text that names it.
    std::string GetString(const std::string& table, const std::string& key, const std::string& locale) const;
    bool HasString(const std::string& table, const std::string& key) const;

    /// Null for a missing entry.
    template <class T>
    std::shared_ptr<T> GetAsset(const std::string& table, const std::string& key, const std::string& locale) const {
        const std::string* path = Find(AssetTablePath(table), key, locale);
        return path ? _assets.Load<T>(*path) : nullptr;
    }

    bool HasAsset(const std::string& table, const std::string& key) const;

private:
    static std::string StringTablePath(const std::string& table) { return "strings/" + table + ".json"; }
    static std::string AssetTablePath(const std::string& table) { return "voices/" + table + ".json"; }
    const std::string* Find(const std::string& path, const std::string& key, const std::string& locale) const;

    Assets& _assets;
    std::vector<std::string> _locales;
    std::string _selected;
};

}  // namespace Orvane::Engine
