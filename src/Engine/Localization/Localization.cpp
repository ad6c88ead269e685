#include "Engine/Localization/Localization.h"

#include "Engine/Core/ContentError.h"
#include "Engine/Core/Log.h"

#include <algorithm>

namespace Orvane::Engine {

Localization::Localization(Assets& assets, std::vector<std::string> locales, const std::string& systemLanguage)
    : _assets(assets), _locales(std::move(locales)) {
    if (_locales.empty()) {
        throw ContentError("assets/project.json: locales: expected at least one");
    }
    _selected = std::ranges::find(_locales, systemLanguage) != _locales.end() ? systemLanguage : _locales.front();
}

std::string Localization::GetString(const std::string& table, const std::string& key, const std::string& locale) const {
    const std::string* text = Find(StringTablePath(table), key, locale);
    return text ? *text : fmt::format("<{}.{}>", table, key);
}

std::string Localization::Format(const std::string& table, const std::string& key, const std::string& locale,
                                 std::size_t argumentCount, fmt::format_args args) const {
    std::string mask = GetString(table, key, locale);
    try {
        return fmt::vformat(mask, args);
    } catch (const fmt::format_error& error) {
        Log::Error(
            R"(assets/{}: {}: the "{}" text "{}" is not a valid format for {} argument{} ({}); it is shown as it stands)",
            StringTablePath(table), key, locale, mask, argumentCount, argumentCount == 1 ? "" : "s", error.what());
        return mask;
    }
}

bool Localization::HasString(const std::string& table, const std::string& key) const {
    return Find(StringTablePath(table), key, _selected) != nullptr;
}

bool Localization::HasAsset(const std::string& table, const std::string& key) const {
    return Find(AssetTablePath(table), key, _selected) != nullptr;
}

const std::string* Localization::Find(const std::string& path, const std::string& key,
                                      const std::string& locale) const {
    const Data* entry = _assets.Exists(path) ? _assets.ReadData(path).Find(key) : nullptr;
    if (!entry) {
        return nullptr;
    }
    const Data* value = entry->Find(entry->Find(locale) ? locale : _locales.front());
    return value ? value->As<std::string>() : nullptr;
}

}  // namespace Orvane::Engine
