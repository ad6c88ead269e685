#pragma once

#include "Game/Platforms/IPlatform.h"
#include "Game/Settings/SettingsModel.h"

namespace Orvane::Settings::SettingsSaver {

inline constexpr const char* LanguageKey = "Settings_Language";
inline constexpr const char* MusicVolumeKey = "Settings_MusicVolume";
inline constexpr const char* SoundVolumeKey = "Settings_SoundVolume";
inline constexpr const char* ReplicaSoundVolumeKey = "Settings_ReplicaSoundVolume";
inline constexpr const char* SensitivityKey = "Settings_Sensitivity";

/// Stores every change from now on. It does not flush the store.
void Bind(SettingsModel& settings, Platforms::IPlatform& platform);

}  // namespace Orvane::Settings::SettingsSaver
