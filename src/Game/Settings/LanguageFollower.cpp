/*
 * Finds the text to drive, then applies the current language and subscribes to its changes.
 */
#include "Game/Settings/LanguageFollower.h"

namespace Orvane::Settings {

using namespace Engine;

void LanguageFollower::Describe(Fields& fields) { fields.Optional("text", _text); }

void LanguageFollower::Validate() {
    if (!_text) {
        _text = Object().GetComponent<Text>();
    }
    if (!_text) {
        throw ContentError("expected a Text on this object, or the field \"text\"");
    }
}

void LanguageFollower::OnEnable() {
    // Null until the first Follow. A later enabling calls Follow again, which catches up with a
    // language changed while disabled.
    if (_settings) {
        Follow(*_settings);
    }
}

void LanguageFollower::Follow(SettingsModel& settings) {
    _settings = &settings;
    _languageChanged = settings.LanguageChanged.Subscribe([this](const std::string& code) { Apply(code, *_text); });
    Apply(settings.Language(), *_text);
}

}  // namespace Orvane::Settings
