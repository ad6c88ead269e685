#include "Game/Common/BackgroundMusicSwitcher.h"

namespace Orvane::Common {

void BackgroundMusicSwitcher::Update() {
    if (_musicSource->Clip() == _defaultMusic || !_musicSource->Clip()) {
        _musicSource->SetPaused(false);
        _musicSource->SetPitch(1.0f);
        return;
    }
    // Slower than a source can play, the song waits; when time runs fast enough again, it goes on from where the game
    // has got to meanwhile.
    const float timeScale = Time().TimeScale();
    const bool waits = timeScale < Engine::AudioSource::MinPitch;
    if (std::exchange(_isWaiting, waits) && !waits) {
        _musicSource->Seek(static_cast<float>(Time().Now() - _songStart));
    }
    _musicSource->SetPaused(waits);
    _musicSource->SetPitch(timeScale);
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
