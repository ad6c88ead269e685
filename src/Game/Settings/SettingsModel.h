#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace Orvane::Engine {
class World;
}

namespace Orvane::Settings {

/// The player's settings. Numbers are nominally 0 to 1. Every assignment raises its event, changed or not.
class SettingsModel {
public:
    SettingsModel(Engine::World& world, std::string language, float soundVolume, float musicVolume, float sensitivity,
                  float replicaSound);

    const std::string& Language() const { return _language; }
    float MusicVolume() const { return _musicVolume; }
    float SoundVolume() const { return _soundVolume; }
    /// The volume of the voice lines.
    float SoundReplicasVolume() const { return _soundReplicaVolume; }
    float Sensitivity() const { return _sensitivity; }

    void SetLanguage(const std::string& code);
    void SetMusicVolume(float value) { MusicVolumeChanged.Raise(_musicVolume = value); }
    void SetSoundVolume(float value) { SoundVolumeChanged.Raise(_soundVolume = value); }
    void SetSoundReplicasVolume(float value) { SoundReplicaVolumeChanged.Raise(_soundReplicaVolume = value); }
    void SetSensitivity(float value) { SensitivityChanged.Raise(_sensitivity = value); }

    /// Raises the four numbers' events again, for the listeners of a new scene.
    void Invalidate() const;

    /// Keeps a listener subscribed for as long as the settings exist.
    void Keep(Engine::Subscription subscription) { _kept += std::move(subscription); }

    Engine::Event<const std::string&> LanguageChanged;
    Engine::Event<float> MusicVolumeChanged;
    Engine::Event<float> SoundVolumeChanged;
    Engine::Event<float> SoundReplicaVolumeChanged;
    Engine::Event<float> SensitivityChanged;

private:
    Engine::World& _world;
    std::string _language;
    float _musicVolume;
    float _soundVolume;
    float _soundReplicaVolume;
    float _sensitivity;
    Engine::Subscriptions _kept;
};

}  // namespace Orvane::Settings
