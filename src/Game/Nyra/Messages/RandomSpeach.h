#pragma once

#include "Engine/Audio/AudioSource.h"

#include <deque>

namespace Orvane::Nyra::Messages {

/// May play one of its clips each time it is enabled, avoiding those played last. It must come after its object's
/// AudioSource, which plays nothing before it is enabled itself.
class RandomSpeach : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate() override;
    void OnEnable() override;

private:
    float _playChance = 0.5f;
    std::vector<std::shared_ptr<const Engine::AudioClip>> _clips;
    int _recentExclusionCount = 3;  ///< Plays to wait before a clip can repeat.

    Engine::Ref<Engine::AudioSource> _audioSource;
    std::deque<std::size_t> _recentlyPlayed;
};

}  // namespace Orvane::Nyra::Messages
