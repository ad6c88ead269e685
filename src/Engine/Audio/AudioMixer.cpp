/*
 * Registers the authored group names with the Audio service, which holds the volumes itself, so
 * they outlast the mixer.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Audio/Audio.h"

namespace Orvane::Engine {

void AudioMixer::Describe(Fields& fields) { fields.Required("parameters", _parameters); }

void AudioMixer::Validate() {
    for (const std::string& parameter : _parameters) {
        // A group that exists keeps its volume; only a new one starts at 0 decibels, full gain.
        if (!Service<Audio>().HasGroup(parameter)) {
            Service<Audio>().SetGroupDecibels(parameter, 0.0f);
        }
    }
}

void AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    // Without this check, a misspelt name would quietly create a group.
    if (!Service<Audio>().HasGroup(parameter)) {
        throw ContentError("the mixer has no parameter \"{}\"", parameter);
    }
    Service<Audio>().SetGroupDecibels(parameter, decibels);
}

}  // namespace Orvane::Engine
