#pragma once

#include "Game/Settings/LanguageFollower.h"
#include "Game/Settings/LanguageFontsStorage.h"

namespace Orvane::Settings {

/// Gives a text the font of the current language. A language without one leaves the font as it is.
class TMPFontChange : public LanguageFollower {
public:
    void Inject(Engine::Container& container) override { container.Call(this, &TMPFontChange::Initialize); }

    void Initialize(SettingsModel& settings, const LanguageFontsStorage& languageFonts) {
        _languageFonts = &languageFonts;
        Follow(settings);
    }

private:
    void Apply(const std::string& language, Engine::Text& text) override {
        if (auto font = _languageFonts->TryGetFont(language)) {
            text.SetFont(std::move(font));
        }
    }

    const LanguageFontsStorage* _languageFonts = nullptr;
};

}  // namespace Orvane::Settings
