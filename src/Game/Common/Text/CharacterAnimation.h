#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Text.h"

namespace Orvane::Common {

/// Brings a text's characters in one after another, and scatters them again. One tween drives them all.
class CharacterAnimation {
public:
    void Describe(Engine::Fields& fields);

    /// Seconds from one character's arrival to the next one's.
    float CharDelay() const { return _charDelay; }
    float InDuration(const Engine::Text& text) const;
    float OutDuration(const Engine::Text& text) const;

    /// Each takes over from whatever is playing.
    void PlayIn(Engine::Text& text);
    void PlayOut(Engine::Text& text);
    /// The characters stay as they are.
    void Cancel() { _playing.Cancel(); }

private:
    /// How characters move between two poses, in turn.
    struct Flight {
        std::vector<std::pair<Engine::CharacterPose, Engine::CharacterPose>> paths;  ///< One for each character.
        float duration = 0.0f;
        float stagger = 0.0f;
        Engine::Ease ease = Engine::Ease::Linear;

        void Apply(std::span<Engine::CharacterPose> poses, float time) const;
    };

    void Play(Engine::Text& text, Flight flight, float seconds);
    Engine::CharacterPose RandomEndPose(Engine::Random& random) const;

    float _inDuration = 0.8f;                        ///< Seconds for each character.
    float _charDelay = 0.05f;                        ///< Seconds; characters leave at twice the rate.
    Engine::Vec3 _startRotation{90.0f, 0.0f, 0.0f};  ///< Degrees.
    Engine::Vec3 _startOffset{0.0f, -20.0f, 0.0f};   ///< The text's units. It stays flat, so z has no effect.
    Engine::Ease _inEase = Engine::Ease::OutBack;
    float _outDuration = 0.6f;                                ///< Seconds for each character.
    Engine::Vec3 _endRotationVariance{30.0f, 30.0f, 180.0f};  ///< Degrees either way.
    Engine::Vec3 _endOffsetVariance{100.0f, 100.0f, 0.0f};    ///< Units either way; z has no effect.
    Engine::Ease _outEase = Engine::Ease::OutQuad;

    Engine::TweenHandle _playing;
};

}  // namespace Orvane::Common
