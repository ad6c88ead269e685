/*
 * Rolls a chance on each enable and, if it succeeds, plays a random clip, remembering the indices
 * of recent plays.
 */
#include "Game/Nyra/Messages/RandomSpeach.h"

#include "Engine/Core/Random.h"

#include <algorithm>
#include <numeric>

namespace Orvane::Nyra::Messages {

using namespace Engine;

void RandomSpeach::Describe(Fields& fields) {
    fields.Optional("playChance", _playChance, 0.0f, 1.0f);
    fields.Optional("clips", _clips);
    fields.Optional("recentExclusionCount", _recentExclusionCount, 0);
}

void RandomSpeach::Validate() {
    _audioSource = Object().GetComponent<AudioSource>();
    if (!_audioSource) {
        throw ContentError("this object has no AudioSource");
    }
}

void RandomSpeach::OnEnable() {
    auto& random = Service<Random>();
    // The chance of zero has its own test, since a roll of exactly 0 is not greater than 0 and
    // would pass.
    if (_clips.empty() || _playChance <= 0.0f || random.Value() > _playChance) {
        return;
    }
    std::vector<std::size_t> candidates(_clips.size());
    std::iota(candidates.begin(), candidates.end(), 0);
    const auto isRecent = [this](std::size_t index) { return std::ranges::count(_recentlyPlayed, index) > 0; };
    // With two clips and an exclusion count of 3, both can be recent; then all stay candidates, so
    // the list is never empty.
    if (!std::ranges::all_of(candidates, isRecent)) {
        std::erase_if(candidates, isRecent);
    }

    const std::size_t chosen = candidates[random.Range(0, static_cast<int>(candidates.size()))];
    _audioSource->PlayOneShot(_clips[chosen]);
    _recentlyPlayed.push_back(chosen);
    // With a count of 3, the fourth play drops the oldest; with 0, the new index goes at once and
    // nothing is excluded.
    if (std::ssize(_recentlyPlayed) > _recentExclusionCount) {
        _recentlyPlayed.pop_front();
    }
}

}  // namespace Orvane::Nyra::Messages
