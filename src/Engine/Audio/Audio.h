#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/SoundSettings.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Event.h"

#include <functional>
#include <list>

namespace Orvane::Engine {

class AudioDevice;

/// Plays sounds. Until an output is opened it keeps time for them in silence, and the game cannot tell the difference.
/// Sound runs on real time: pausing the game does not pause it.
class Audio {
public:
    static constexpr int LoopbackSampleRate = 44100;

    /// Names one sound that was played, among others with the same settings; 0 names none.
    using VoiceId = std::uint64_t;

    struct Playback {
        std::shared_ptr<const AudioClip> clip;
        /// Shared with whoever goes on changing them, who also stops the sound by them.
        std::shared_ptr<const SoundSettings> settings;
        float volume = 1.0f;
        bool loops = false;
    };

    explicit Audio(const Clock& clock);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    /// False when the machine has no sound output. Opening an output closes the one before.
    bool OpenSpeakers();
    /// For measuring what is mixed: nothing plays but what is fetched by Render, as interleaved stereo.
    void OpenLoopback();
    void Render(std::span<float> samples);

    VoiceId Play(const Playback& playback);
    /// Stops whatever plays with these settings.
    void Stop(const SoundSettings& settings);
    bool IsPlaying(const SoundSettings& settings) const;
    /// How far into its clip the sound is, or 0 once it has ended or been stopped.
    float PlayedSeconds(VoiceId voice) const;
    /// Goes on from so far into its clip: round it, if it loops, else at most to its end.
    void Seek(VoiceId voice, float seconds);

    /// At most 0; minus infinity, and what is not a number, are silence.
    void SetGroupDecibels(const std::string& group, float decibels);
    bool HasGroup(const std::string& group) const { return _groupGains.contains(group); }

    void SetListener(Vec3 position, Quat rotation) const;
    void Update();

    Event<const Playback&> Started;

private:
    struct Voice;

    bool Open(const std::function<std::unique_ptr<AudioDevice>()>& open);
    float GainOf(const Playback& playback) const;

    const Clock& _clock;
    std::unique_ptr<AudioDevice> _device;
    std::list<Voice> _voices;
    VoiceId _lastVoice = 0;
    std::map<std::string, float> _groupGains;
};

}  // namespace Orvane::Engine
