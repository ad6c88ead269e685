/*
 * Plays sounds for a scene object through the Audio service, sharing one settings object with the
 * voices it starts. Changes to it reach those voices at the next audio update, and Stop and
 * IsPlaying cover its one-shots as well as its clip. Seek and PlayedSeconds follow only the voice
 * of the last Play.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Audio.h"

namespace Orvane::Engine {

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", _clip);
    fields.Optional("loop", _loop);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("volume", _settings->volume, 0.0f, 1.0f);
    fields.Optional("pitch", _settings->pitch, MinPitch, MaxPitch);
    fields.Optional("group", _settings->group);
    fields.Optional("spatial", _settings->spatial);
    fields.Optional("fullVolumeDistance", _settings->fullVolumeDistance, 0.01f);
}

void AudioSource::Validate() {
    // The mixer must have registered its groups by now.
    if (!_settings->group.empty() && !Service<Audio>().HasGroup(_settings->group)) {
        throw ContentError("the mixer has no group \"{}\"", _settings->group);
    }
}

void AudioSource::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void AudioSource::Update() {
    if (_settings->spatial) {
        _settings->position = Object().Position();
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    // Ends this source's one-shots too, and does so even if nothing new can begin.
    Stop();
    _clipVoice = Begin(_clip, 1.0f, _loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) {
    Begin(clip, volume, false);
}

void AudioSource::PlayDetached(const std::shared_ptr<const AudioClip>& clip) const {
    if (clip) {
        // With a copy, neither Stop nor later changes on this source reach the sound, so it can
        // outlast the object.
        auto settings = std::make_shared<SoundSettings>(*_settings);
        settings->position = Object().Position();
        // Nothing would ever unpause it.
        settings->paused = false;
        Service<Audio>().Play({clip, std::move(settings)});
    }
}

void AudioSource::Stop() {
    Service<Audio>().Stop(*_settings);
    // Otherwise a source stopped while paused would begin its next sound paused.
    _settings->paused = false;
}

bool AudioSource::IsPlaying() const { return Service<Audio>().IsPlaying(*_settings); }

float AudioSource::PlayedSeconds() const { return Service<Audio>().PlayedSeconds(_clipVoice); }

void AudioSource::Seek(float seconds) const { Service<Audio>().Seek(_clipVoice, seconds); }

Audio::VoiceId AudioSource::Begin(const std::shared_ptr<const AudioClip>& clip, float volume, bool loops) {
    if (!clip || !IsActiveAndEnabled()) {
        // No voice has this id, so Seek then does nothing and PlayedSeconds gives 0.
        return 0;
    }
    // Update may not have run since the object moved, and the sound would start from the old
    // place.
    _settings->position = Object().Position();
    return Service<Audio>().Play({clip, _settings, volume, loops});
}

}  // namespace Orvane::Engine
