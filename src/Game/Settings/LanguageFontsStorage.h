#pragma once

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Font.h"

namespace Orvane::Settings {

/// The font of each language.
class LanguageFontsStorage {
public:
    struct Entry {
        std::string languageCode;
        std::shared_ptr<const Engine::Font> font;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) { fields.Required("entries", _entries); }

    /// The font of the first entry with this code in either letter case, or null.
    std::shared_ptr<const Engine::Font> TryGetFont(std::string_view languageCode) const;

private:
    std::vector<Entry> _entries;
};

}  // namespace Orvane::Settings
