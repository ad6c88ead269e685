/*
 * Moves each character of a text between two poses, each starting a little after the one before.
 * PlayIn and PlayOut build a flight, which holds a pair of poses per character, and Play hands it
 * to a single tween. The tween's value is the time since the start, from which Apply works out how
 * far each character has come.
 */
#include "Game/Common/Text/CharacterAnimation.h"

#include "Engine/Core/Utf8.h"

namespace Orvane::Common {

using namespace Engine;

void CharacterAnimation::Describe(Fields& fields) {
    fields.Optional("inDuration", _inDuration, 0.0f);
    fields.Optional("charDelay", _charDelay, 0.0f);
    fields.Optional("startRotation", _startRotation);
    fields.Optional("startOffset", _startOffset);
    fields.Optional("inEase", _inEase);
    fields.Optional("outDuration", _outDuration, 0.0f);
    fields.Optional("endRotationVariance", _endRotationVariance);
    fields.Optional("endOffsetVariance", _endOffsetVariance);
    fields.Optional("outEase", _outEase);
}

float CharacterAnimation::InDuration(const Text& text) const {
    // Ten characters at the default settings take 0.8 + 0.05 * 10 = 1.3 seconds. The last one sets
    // off after 0.45 and arrives at 1.25, so the total leaves one delay to spare.
    return _inDuration + _charDelay * static_cast<float>(text.CharacterCount());
}

float CharacterAnimation::OutDuration(const Text& text) const {
    return _outDuration + _charDelay * static_cast<float>(text.CharacterCount()) * 0.5f;
}

void CharacterAnimation::PlayIn(Text& text) {
    const CharacterPose start{0.0f, _startOffset, Euler(_startRotation)};
    // Apply does not touch characters whose turn has not come, so they are put at the transparent
    // start pose now.
    std::ranges::fill(text.Poses(), start);
    Flight flight{{}, _inDuration, _charDelay, _inEase};
    flight.paths.assign(text.Poses().size(), {start, CharacterPose{}});
    Play(text, std::move(flight), InDuration(text));
}

void CharacterAnimation::PlayOut(Text& text) {
    for (CharacterPose& pose : text.Poses()) {
        // Characters still waiting to leave must be visible, even if this cuts short a PlayIn that
        // had not reached them.
        pose.alpha = 1.0f;
    }
    auto& random = text.Service<Random>();
    Flight flight{{}, _outDuration, _charDelay * 0.5f, _outEase};
    for (const char32_t character : text.Characters()) {
        flight.paths.emplace_back(CharacterPose{},
                                  Utf8::IsWhiteSpace(character) ? CharacterPose{} : RandomEndPose(random));
    }
    Play(text, std::move(flight), OutDuration(text));
}

void CharacterAnimation::Play(Text& text, Flight flight, float seconds) {
    Cancel();
    // The flight moves into the callback, so its paths live as long as the tween needs them. The
    // text is held by reference.
    _playing = Tween(0.0f, seconds, seconds).Bind(&text, [&text, flight = std::move(flight)](float time) {
        flight.Apply(text.Poses(), time);
    });
}

CharacterPose CharacterAnimation::RandomEndPose(Random& random) const {
    const auto within = [&random](float limit) { return random.Range(-limit, limit); };
    // Braces draw the numbers in the order written.
    const Vec3 angles{within(_endRotationVariance.x), within(_endRotationVariance.y), within(_endRotationVariance.z)};
    const Vec2 offset{within(_endOffsetVariance.x), within(_endOffsetVariance.y)};
    return {0.0f, offset, Euler(angles)};
}

void CharacterAnimation::Flight::Apply(std::span<CharacterPose> poses, float time) const {
    for (std::size_t i = 0; i < std::min(poses.size(), paths.size()); ++i) {
        const float elapsed = time - stagger * static_cast<float>(i);
        if (elapsed < 0.0f) {
            // Later characters start no earlier than this one, so none of them is due either.
            break;
        }
        // With a delay of 0.05, character 3 has been moving for 0.1 seconds at time 0.25, which is
        // 0.125 of a 0.8 second flight. A duration of zero fails the comparison and gives 1
        // without a division.
        const float fraction = elapsed < duration ? elapsed / duration : 1.0f;
        const float eased = Evaluate(ease, fraction);
        const auto& [from, to] = paths[i];
        // Alpha takes the plain fraction, because an ease such as OutBack overshoots 1; offset and
        // rotation may swing past their goal.
        poses[i] = {Lerp(from.alpha, to.alpha, fraction), glm::mix(from.offset, to.offset, eased),
                    glm::slerp(from.rotation, to.rotation, eased)};
    }
}

}  // namespace Orvane::Common
