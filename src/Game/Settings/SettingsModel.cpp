/*
 * Switches the language and announces the numbers again. A new language reaches the localization
 * service first, then the LocalizedText components, and the subscribers of LanguageChanged last,
 * so a subscriber already finds the new locale selected.
 */
#include "Game/Settings/SettingsModel.h"

#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Localization/LocalizedText.h"

namespace Orvane::Settings {

using namespace Engine;

SettingsModel::SettingsModel(World& world, std::string language, float soundVolume, float musicVolume,
                             float sensitivity, float replicaSound)
    : _world(world),
      _language(std::move(language)),
      _musicVolume(musicVolume),
      _soundVolume(soundVolume),
      _soundReplicaVolume(replicaSound),
      _sensitivity(sensitivity) {}

void SettingsModel::SetLanguage(const std::string& code) {
    _language = code;
    auto& localization = _world.Service<Localization>();
    for (const std::string& locale : localization.Locales()) {
        // A code that matches no locale leaves the selected one alone, but it is still kept and
        // announced.
        if (locale == _language) {
            Log::Info("Change selected locale: {}", locale);
            localization.SelectLocale(locale);
        }
    }
    // Inactive objects are included, or a hidden text would show the old language once activated.
    for (const auto& text : _world.FindAll<LocalizedText>(Inactive::Include)) {
        Log::Info("Refresh string: {}", text->Object().Path());
        text->Refresh();
    }
    LanguageChanged.Raise(_language);
}

void SettingsModel::Invalidate() const {
    SoundVolumeChanged.Raise(_soundVolume);
    SoundReplicaVolumeChanged.Raise(_soundReplicaVolume);
    MusicVolumeChanged.Raise(_musicVolume);
    SensitivityChanged.Raise(_sensitivity);
}

}  // namespace Orvane::Settings
