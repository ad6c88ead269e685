#pragma once

#include "Engine/Audio/AudioSource.h"

namespace Orvane::Common {

/// Puts a song on in place of the scene's music. A song runs on scaled time, and waits while time stands still, so
/// that it is still in step with the dance's arrows after a pause.
class BackgroundMusicSwitcher : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("musicSource", _musicSource); }
    void Awake() override { _defaultMusic = _musicSource->Clip(); }
    void Update() override;

    void SwitchMusic(std::shared_ptr<const Engine::AudioClip> clip);
    /// Does nothing in a scene without music of its own.
    void SwitchToDefaultMusic();

private:
    Engine::Ref<Engine::AudioSource> _musicSource;

    std::shared_ptr<const Engine::AudioClip> _defaultMusic;
    double _songStart = 0.0;  ///< On scaled time.
    bool _isWaiting = false;
};

}  // namespace Orvane::Common
