/*
 * Keeps a list of voices whose progress is counted on the real clock, and gives them an
 * AudioStream to be heard through while a device is open. IsPlaying goes by that count and not by
 * the device. Settings are shared with the caller by pointer, and the pointer is also what Stop
 * and IsPlaying recognise a voice by. Update has to run regularly: it brings the count up to date,
 * hands changed settings to the streams and drops finished voices.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/AudioDevice.h"

#include <algorithm>

namespace Orvane::Engine {

struct Audio::Voice {
    /// Seconds of the clip played by now, on the game's clock, which the device's may lag or lead. The settings in
    /// force at an update apply since the one before, so a pitch or a pause set in a frame counts for all of it.
    double PlayedAt(double now) const {
        const SoundSettings& settings = *playback.settings;
        // At pitch 1.5, a voice that had played 2 seconds as of 0.1 seconds ago is at 2.15. A
        // looping voice counts on past its clip's length; PlayedSeconds wraps it.
        return played + (settings.paused ? 0.0 : (now - updatedAt) * settings.pitch);
    }
    bool HasEnded(double now) const { return !playback.loops && PlayedAt(now) >= playback.clip->Duration(); }

    VoiceId id;
    Playback playback;
    double played = 0.0;
    double updatedAt;  ///< Real seconds.
    std::unique_ptr<AudioStream> stream;
};

Audio::Audio(const Clock& clock) : _clock(clock) {}

// Defined here, where Voice and AudioDevice are complete types. The voices are declared after the
// device and so are destroyed before it, as their streams need its context.
Audio::~Audio() = default;

bool Audio::OpenSpeakers() {
    return Open([] { return AudioDevice::OpenSpeakers(); });
}

void Audio::OpenLoopback() {
    Open([] { return AudioDevice::OpenLoopback(LoopbackSampleRate); });
}

bool Audio::Open(const std::function<std::unique_ptr<AudioDevice>()>& open) {
    // The streams live in the output that made them, so they go before it.
    for (Voice& voice : _voices) {
        voice.stream.reset();
    }
    _device.reset();
    _device = open();
    // What loops goes on, such as the first scene's music, which may have begun already.
    for (Voice& voice : _voices) {
        // Other sounds get no new stream and run out in silence by the clock.
        if (const Playback& playback = voice.playback; _device && playback.loops) {
            voice.stream = std::make_unique<AudioStream>(*playback.clip, true, *playback.settings, GainOf(playback));
        }
    }
    return _device != nullptr;
}

// An output must be open, and it must be the loopback one.
void Audio::Render(std::span<float> samples) { _device->Render(samples); }

Audio::VoiceId Audio::Play(const Playback& playback) {
    // Made before the voice is added, so a clip that cannot be decoded throws without leaving a
    // voice behind.
    auto stream =
        _device ? std::make_unique<AudioStream>(*playback.clip, playback.loops, *playback.settings, GainOf(playback))
                : nullptr;
    _voices.push_back({.id = ++_lastVoice,
                       .playback = playback,
                       .updatedAt = _clock.Now(TimeBase::Real),
                       .stream = std::move(stream)});
    Started.Raise(playback);
    return _lastVoice;
}

void Audio::Stop(const SoundSettings& settings) {
    // Compares addresses, not contents: two sources with equal settings stay apart. Destroying the
    // voice's stream silences it.
    _voices.remove_if([&](const Voice& voice) { return voice.playback.settings.get() == &settings; });
}

bool Audio::IsPlaying(const SoundSettings& settings) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) {
        // An ended voice can still be in the list until an update removes it.
        return voice.playback.settings.get() == &settings && !voice.HasEnded(_clock.Now(TimeBase::Real));
    });
}

float Audio::PlayedSeconds(VoiceId id) const {
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    if (voice == _voices.end()) {
        return 0.0f;
    }
    const double played = voice->PlayedAt(_clock.Now(TimeBase::Real));
    const double length = voice->playback.clip->Duration();
    // In a looping clip of 3 seconds, 7.5 played gives 1.5; without the loop it gives 3.
    return static_cast<float>(voice->playback.loops && length > 0.0 ? std::fmod(played, length)
                                                                    : std::min(played, length));
}

void Audio::Seek(VoiceId id, float seconds) {
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    if (voice == _voices.end()) {
        return;
    }
    const float length = voice->playback.clip->Duration();
    const float to = voice->playback.loops && length > 0.0f ? std::fmod(seconds, length) : std::min(seconds, length);
    // A negative time goes to the start, also in a loop: -1 gives 0, not a second before the end.
    voice->played = std::max(to, 0.0f);
    voice->updatedAt = _clock.Now(TimeBase::Real);
    if (voice->stream) {
        voice->stream->Seek(static_cast<float>(voice->played));
    }
}

void Audio::SetGroupDecibels(const std::string& group, float decibels) {
    // -20 decibels give 0.1; 6 give about 2, which is clamped to 1.
    _groupGains[group] = Clamp01(std::pow(10.0f, decibels / 20.0f));
}

void Audio::SetListener(Vec3 position, Quat rotation) const {
    if (_device) {
        AudioDevice::SetListener(position, rotation);
    }
}

void Audio::Update() {
    const double now = _clock.Now(TimeBase::Real);
    for (Voice& voice : _voices) {
        voice.played = voice.PlayedAt(now);
        voice.updatedAt = now;
        if (voice.stream && !voice.stream->Update(*voice.playback.settings, GainOf(voice.playback))) {
            voice.stream.reset();
        }
    }
    // Both must be over: a device that lags may still be sounding the tail, and one that leads
    // must not end the voice before its time.
    _voices.remove_if([now](const Voice& voice) { return !voice.stream && voice.HasEnded(now); });
}

float Audio::GainOf(const Playback& playback) const {
    const auto group = _groupGains.find(playback.settings->group);
    // A group that nobody has set counts as full volume.
    return Clamp01(playback.settings->volume) * playback.volume * (group == _groupGains.end() ? 1.0f : group->second);
}

}  // namespace Orvane::Engine
