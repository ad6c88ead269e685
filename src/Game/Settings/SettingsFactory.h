#pragma once

#include "Engine/Audio/AudioMixer.h"
#include "Game/Settings/SettingsModel.h"

namespace Orvane::Settings {

/// Builds the settings from what is stored, and binds them to the store and the mixer.
class SettingsFactory {
public:
    explicit SettingsFactory(Engine::AudioMixer& audioMixer) : _audioMixer(audioMixer) {}

    std::unique_ptr<SettingsModel> Create(Engine::Container& container) const;

private:
    Engine::Ref<Engine::AudioMixer> _audioMixer;
};

}  // namespace Orvane::Settings
