#include "Game/Common/BackgroundMusicSwitcher.h"

namespace Orvane::Common {

void BackgroundMusicSwitcher::Update() {
    _musicSource->SetPitch(_musicSource->Clip() == _defaultMusic ? 1.0f : Time().TimeScale());
}

void BackgroundMusicSwitcher::SwitchMusic(std::shared_ptr<const Engine::AudioClip> clip) {
    _musicSource->SetClip(std::move(clip));
    _musicSource->Play();
}

void BackgroundMusicSwitcher::SwitchToDefaultMusic() {
    if (_defaultMusic) {
        SwitchMusic(_defaultMusic);
    }
}

}  // namespace Orvane::Common
