#include "Game/Common/BackgroundMusicSwitcher.h"

namespace Orvane::Common {

void BackgroundMusicSwitcher::Update() {
    if (_musicSource->Clip() == _defaultMusic || !_musicSource->Clip()) {
        _musicSource->SetPaused(false);
        _musicSource->SetPitch(1.0f);
        return;
    }
    const float timeScale = Time().TimeScale();
    if (timeScale >= Engine::AudioSource::MinPitch) {
        _musicSource->SetPaused(false);
        _musicSource->SetPitch(timeScale);
        return;
    }
    // Slower than a source can play, the song goes at its slowest while it would end the frame behind the game, and
    // waits while it would be ahead; a song that loops is compared within its length.
    const float length = _musicSource->Clip()->Duration();
    const auto ahead = static_cast<float>(_musicSource->PlayedSeconds() - (Time().Now() - _songStart));
    _musicSource->SetPaused(length > 0.0f && std::remainder(ahead, length) > 0.0f);
    _musicSource->SetPitch(Engine::AudioSource::MinPitch);
}

void BackgroundMusicSwitcher::SwitchMusic(std::shared_ptr<const Engine::AudioClip> clip) {
    _musicSource->SetClip(std::move(clip));
    _musicSource->Play();
    _songStart = Time().Now();
}

void BackgroundMusicSwitcher::SwitchToDefaultMusic() {
    if (_defaultMusic) {
        SwitchMusic(_defaultMusic);
    }
}

}  // namespace Orvane::Common
