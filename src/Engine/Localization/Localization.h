#pragma once

#include "Engine/Core/Assets.h"

#include <fmt/format.h>

#include <optional>
#include <set>
#include <tuple>

namespace Orvane::Engine {

/// Looks texts up in assets/strings/<table>.json and voice clips in assets/voices/<table>.json. Both kinds of table
/// map a key to its value in each locale; what a locale lacks is taken from the first one.
/// A string table is checked as it loads: a text whose places ("{0}") differ from those of the first locale's text is
/// logged as an error. Each slip in a text is logged once, however often the text is used.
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
    /// Reads a string table now, as its first use would, so that its slips are logged now.
    void LoadStrings(const std::string& table) const { Strings(table); }

    /// For a text with places for arguments ("Version {0}"). A translation that does not fit the arguments is a
    /// translator's slip, not a reason to stop the game: it is logged as an error that names the entry and shown as
    /// it stands.
    template <class... Args>
    std::string FormatString(const std::string& table, const std::string& key, const std::string& locale,
                             const Args&... args) const {
        return Format(table, key, locale, sizeof...(Args), fmt::make_format_args(args...));
    }
    /// Logs the same error for every locale whose text does not fit, so that a slip shows when the text is loaded,
    /// whichever language is being played.
    template <class... Args>
    void CheckFormat(const std::string& table, const std::string& key, const Args&... args) const {
        for (const std::string& locale : _locales) {
            Format(table, key, locale, sizeof...(Args), fmt::make_format_args(args...));
        }
    }

    /// Null for a missing entry.
    template <class T>
    std::shared_ptr<T> GetAsset(const std::string& table, const std::string& key, const std::string& locale) const {
        const std::string* path = Find(Voices(table), key, locale);
        return path ? _assets.Load<T>(*path) : nullptr;
    }

    bool HasAsset(const std::string& table, const std::string& key) const;

private:
    static std::string StringTablePath(const std::string& table) { return "strings/" + table + ".json"; }
    std::string Format(const std::string& table, const std::string& key, const std::string& locale,
                       std::size_t argumentCount, fmt::format_args args) const;
    /// Null for a missing table.
    const Data* Strings(const std::string& table) const;
    const Data* Voices(const std::string& table) const;
    const std::string* Find(const Data* table, const std::string& key, const std::string& locale) const;
    void CheckPlaces(const std::string& table, const Data& strings) const;
    /// Logs the error unless one was logged for that text already.
    void ReportSlip(const std::string& table, const std::string& key, const std::string& locale,
                    const std::string& error) const;

    Assets& _assets;
    std::vector<std::string> _locales;
    std::string _selected;
    mutable std::set<std::string> _checkedTables;
    mutable std::set<std::tuple<std::string, std::string, std::string>> _slips;  ///< Table, key and locale.
};

}  // namespace Orvane::Engine
