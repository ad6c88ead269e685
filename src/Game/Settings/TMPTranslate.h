/*
 * Keeps a label showing one localised text: Initialize passes the settings to Follow, and Apply
 * turns a language code into the text.
 */
#pragma once

#include "Game/Settings/LanguageFollower.h"
#include "Game/Settings/LocalizationParameters.h"

namespace Orvane::Settings {

/// Shows a localised text in the current language.
class TMPTranslate : public LanguageFollower {
public:
    void Describe(Engine::Fields& fields) override {
        LanguageFollower::Describe(fields);
        fields.Required("string", _string);
    }

    void Inject(Engine::Container& container) override { container.Call(this, &TMPTranslate::Initialize); }
    // Reached through Inject, or directly from InitializeTranslations for objects made after
    // injection.
    void Initialize(SettingsModel& settings) { Follow(settings); }

private:
    void Apply(const std::string& language, Engine::Text& text) override { text.SetText(_string.GetValue(language)); }

    LocalizationParameters _string;
};

}  // namespace Orvane::Settings
