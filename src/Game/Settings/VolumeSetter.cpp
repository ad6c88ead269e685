/*
 * Feeds the mixer decibels computed from the linear volumes of the settings.
 */
#include "Game/Settings/VolumeSetter.h"

#include <cmath>

namespace Orvane::Settings::VolumeSetter {

void Bind(Engine::AudioMixer& mixer, SettingsModel& settings) {
    const auto drive = [&](Engine::Event<float>& changed, const char* parameter) {
        // A volume of 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB.
        settings.Keep(changed.Subscribe(
            [&mixer, parameter](float volume) { mixer.SetFloat(parameter, 20.0f * std::log10(volume)); }));
    };
    drive(settings.MusicVolumeChanged, MusicPropertyName);
    drive(settings.SoundVolumeChanged, SoundPropertyName);
}

}  // namespace Orvane::Settings::VolumeSetter
