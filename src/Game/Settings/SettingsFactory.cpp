/*
 * Reads the stored settings, falling back on defaults, into a new model and then subscribes the
 * store and the mixer to it.
 */
#include "Game/Settings/SettingsFactory.h"

#include "Game/Settings/SettingsSaver.h"
#include "Game/Settings/VolumeSetter.h"

namespace Orvane::Settings {

std::unique_ptr<SettingsModel> SettingsFactory::Create(Engine::Container& container) const {
    using namespace SettingsSaver;
    constexpr float Default = 0.5f;

    auto& platform = container.Resolve<Platforms::IPlatform>();
    // The four floats go in as sound, music, sensitivity, voice; a swapped pair would still
    // compile.
    auto settings = std::make_unique<SettingsModel>(
        _audioMixer->GetWorld(), platform.GetString(LanguageKey, platform.Language()),
        platform.GetFloat(SoundVolumeKey, Default), platform.GetFloat(MusicVolumeKey, Default),
        platform.GetFloat(SensitivityKey, Default), platform.GetFloat(ReplicaSoundVolumeKey, Default));
    SettingsSaver::Bind(*settings, platform);
    // Binding raises no event, so the mixer gets the loaded volumes only from a later Invalidate
    // or setter.
    VolumeSetter::Bind(*_audioMixer, *settings);
    return settings;
}

}  // namespace Orvane::Settings
