#pragma once

#include "Engine/Audio/AudioMixer.h"
#include "Game/Settings/SettingsModel.h"

namespace Orvane::Settings::VolumeSetter {

inline constexpr const char* MusicPropertyName = "MusicVolume";
inline constexpr const char* SoundPropertyName = "SoundVolume";

/// Makes the mixer follow the music and sound volumes from their next change on.
void Bind(Engine::AudioMixer& mixer, SettingsModel& settings);

}  // namespace Orvane::Settings::VolumeSetter
