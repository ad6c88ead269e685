/*
 * Looks up texts and voice paths and keeps a bad translation from stopping the program. Lookups
 * end in Find, which picks the wanted locale's value or else the first locale's. The first use of
 * a string table also compares the places of its texts, and formatting catches what still does not
 * fit. Both report through one set of slips, so a text is logged once, whichever check meets it
 * first.
 */
#include "Engine/Localization/Localization.h"

#include "Engine/Core/ContentError.h"
#include "Engine/Core/Log.h"

#include <algorithm>

namespace Orvane::Engine {

namespace {

/// The arguments that a format text shows, by their numbers or names ("{}" counts on from the last); none when the
/// text is not a format at all.
std::optional<std::set<std::string>> PlacesOf(std::string_view text) {
    std::set<std::string> places;
    // Numbers the places without an id: "{:>3} of {}" gives "0" and "1", the same set as "{0} of
    // {1}".
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last character substr gives an empty view, so a lone brace there is not taken for
        // a pair and ends in one of the branches below.
        if ((text[i] == '{' || text[i] == '}') && text.substr(i + 1, 1) == text.substr(i, 1)) {
            ++i;  // An escaped brace.
        } else if (text[i] == '}') {
            return std::nullopt;
        } else if (text[i] == '{') {
            const std::size_t end = text.find('}', i);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            const std::string_view id = text.substr(i + 1, end - i - 1);
            // The format spec after the colon is cut off, so "{0:.2f}" counts as "0".
            places.insert(id.empty() || id.front() == ':' ? std::to_string(next++)
                                                          : std::string(id.substr(0, id.find(':'))));
            i = end;
        }
    }
    return places;
}

}  // namespace

Localization::Localization(Assets& assets, std::vector<std::string> locales, const std::string& systemLanguage)
    : _assets(assets), _locales(std::move(locales)) {
    if (_locales.empty()) {
        throw ContentError("assets/project.json: locales: expected at least one");
    }
    _selected = std::ranges::find(_locales, systemLanguage) != _locales.end() ? systemLanguage : _locales.front();
}

std::string Localization::GetString(const std::string& table, const std::string& key, const std::string& locale) const {
    const std::string* text = Find(Strings(table), key, locale);
    return text ? *text : fmt::format("<{}.{}>", table, key);
}

std::string Localization::Format(const std::string& table, const std::string& key, const std::string& locale,
                                 std::size_t argumentCount, fmt::format_args args) const {
    std::string mask = GetString(table, key, locale);
    try {
        // The mask is known only at run time, so one that does not fit shows up here as an
        // exception, not when the program is built.
        return fmt::vformat(mask, args);
    } catch (const fmt::format_error& error) {
        ReportSlip(
            table, key, locale,
            fmt::format(R"(the "{}" text "{}" is not a valid format for {} argument{} ({}); it is shown as it stands)",
                        locale, mask, argumentCount, argumentCount == 1 ? "" : "s", error.what()));
        return mask;
    }
}

void Localization::CheckPlaces(const std::string& table, const Data& strings) const {
    const auto* entries = strings.As<Data::Object>();
    if (!entries) {
        return;
    }
    for (const auto& [key, entry] : *entries) {
        // The first locale is the yardstick; without a text there, the entry has nothing to be
        // compared with.
        const Data* source = entry.Find(_locales.front());
        const std::string* sourceText = source ? source->As<std::string>() : nullptr;
        if (!sourceText) {
            continue;
        }
        for (const std::string& locale : _locales) {
            const Data* translation = entry.Find(locale);
            const std::string* text = translation ? translation->As<std::string>() : nullptr;
            // Sets are compared, so "{1} {0}" matches "{0} {1}" and repeating a place makes no
            // difference. Two texts that are both no format match as well, so a stray brace is
            // accepted if the first locale's text has one too.
            if (text && PlacesOf(*text) != PlacesOf(*sourceText)) {
                ReportSlip(table, key, locale,
                           fmt::format(R"(the "{}" text "{}" does not have the places of the "{}" text "{}")", locale,
                                       *text, _locales.front(), *sourceText));
            }
        }
    }
}

void Localization::ReportSlip(const std::string& table, const std::string& key, const std::string& locale,
                              const std::string& error) const {
    if (_slips.emplace(table, key, locale).second) {
        Log::Error("assets/{}: {}: {}", StringTablePath(table), key, error);
    }
}

bool Localization::HasString(const std::string& table, const std::string& key) const {
    // Because Find falls back, a text present only in the first locale counts as there.
    return Find(Strings(table), key, _selected) != nullptr;
}

bool Localization::HasAsset(const std::string& table, const std::string& key) const {
    return Find(Voices(table), key, _selected) != nullptr;
}

const Data* Localization::Strings(const std::string& table) const {
    const std::string path = StringTablePath(table);
    if (!_assets.Exists(path)) {
        return nullptr;
    }
    const Data& strings = _assets.ReadData(path);
    if (_checkedTables.insert(table).second) {
        CheckPlaces(table, strings);
    }
    return &strings;
}

const Data* Localization::Voices(const std::string& table) const {
    const std::string path = "voices/" + table + ".json";
    return _assets.Exists(path) ? &_assets.ReadData(path) : nullptr;
}

const std::string* Localization::Find(const Data* table, const std::string& key, const std::string& locale) const {
    const Data* entry = table ? table->Find(key) : nullptr;
    if (!entry) {
        return nullptr;
    }
    // The presence of the locale decides: with "en" as the first locale, an entry that holds only
    // "en" serves "de" from "en". When both are missing the result is null.
    const Data* value = entry->Find(entry->Find(locale) ? locale : _locales.front());
    return value ? value->As<std::string>() : nullptr;
}

}  // namespace Orvane::Engine
