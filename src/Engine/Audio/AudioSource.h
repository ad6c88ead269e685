#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

/// Plays clips from its object. Being disabled stops them, and while it is disabled it plays nothing.
/// Wherever a clip is null, nothing is played.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    /// Stops what is playing and starts its own clip.
    void Play();
    /// Plays once, over whatever else is playing.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume = 1.0f);
    /// Plays once where the source is now and as loud, but on its own: the source need not be active.
    void PlayDetached(const std::shared_ptr<const AudioClip>& clip) const;
    /// One-shots too.
    void Stop();
    bool IsPlaying() const;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _settings->volume; }
    void SetVolume(float volume) { _settings->volume = volume; }
    /// Within the authored range of 0.1 to 4, where every output plays it.
    void SetPitch(float pitch) { _settings->pitch = std::clamp(pitch, MinPitch, MaxPitch); }
    /// What plays stays where it is until it is unpaused; Play and Stop unpause.
    void SetPaused(bool paused) { _settings->paused = paused; }
    /// How far into its clip the source is, or 0 when it does not play it. One-shots do not count.
    float PlayedSeconds() const;
    /// Moves its clip on or back to so many seconds into it.
    void Seek(float seconds) const;

    static constexpr float MinPitch = 0.1f;
    static constexpr float MaxPitch = 4.0f;

private:
    Audio::VoiceId Begin(const std::shared_ptr<const AudioClip>& clip, float volume, bool loops);

    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    bool _playOnEnable = false;
    std::shared_ptr<SoundSettings> _settings = std::make_shared<SoundSettings>();
    Audio::VoiceId _clipVoice = 0;  ///< Of its own clip, and not of its one-shots.
};

}  // namespace Orvane::Engine
