/*
 * Looks up a language's font by comparing codes letter by letter, ignoring case.
 */
#include "Game/Settings/LanguageFontsStorage.h"

#include "Engine/Core/Utf8.h"

#include <algorithm>

namespace Orvane::Settings {

using namespace Engine;

void LanguageFontsStorage::Entry::Describe(Fields& fields) {
    fields.Required("languageCode", languageCode);
    fields.Required("font", font);
}

std::shared_ptr<const Font> LanguageFontsStorage::TryGetFont(std::string_view languageCode) const {
    for (const Entry& entry : _entries) {
        // Whole codes must match: "EN" finds an entry "en", but "en-US" doesn't, since the lengths
        // differ.
        if (std::ranges::equal(Utf8::Decode(entry.languageCode), Utf8::Decode(languageCode), {}, Utf8::ToLower,
                               Utf8::ToLower)) {
            return entry.font;
        }
    }
    return nullptr;
}

}  // namespace Orvane::Settings
