/*
 * Writes a setting to the platform's store whenever its event is raised.
 */
#include "Game/Settings/SettingsSaver.h"

namespace Orvane::Settings::SettingsSaver {

void Bind(SettingsModel& settings, Platforms::IPlatform& platform) {
    // The settings keep the subscription and the lambda holds a reference, so the platform must
    // outlive the settings.
    settings.Keep(settings.LanguageChanged.Subscribe(
        [&platform](const std::string& code) { platform.SetString(LanguageKey, code); }));

    const auto store = [&](Engine::Event<float>& changed, const char* key) {
        // The key is captured by value because the parameter is gone when the event comes.
        settings.Keep(changed.Subscribe([&platform, key](float value) { platform.SetFloat(key, value); }));
    };
    store(settings.MusicVolumeChanged, MusicVolumeKey);
    store(settings.SoundVolumeChanged, SoundVolumeKey);
    store(settings.SensitivityChanged, SensitivityKey);
    store(settings.SoundReplicaVolumeChanged, ReplicaSoundVolumeKey);
}

}  // namespace Orvane::Settings::SettingsSaver
