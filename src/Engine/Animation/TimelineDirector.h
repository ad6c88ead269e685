#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Ease.h"

namespace Orvane::Engine {

/// Plays an authored cut-scene in scaled time. All times are seconds from its start.
class TimelineDirector : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    /// From the start, whose state is applied inside the call.
    void Play();
    bool IsPlaying() const { return _isPlaying; }

    /// It has reached its end, and every track has been left as it is there.
    Event<TimelineDirector&> Stopped;

private:
    /// The object is active from `start` to `end`, and inactive otherwise. Without an end it stays active.
    struct Activation {
        Ref<SceneObject> object;
        float start = 0.0f;
        float end = Infinity;

        void Describe(Fields& fields);
    };

    /// Takes the object from one marker's pose to another's, and holds it there until a later move takes over.
    struct Move {
        Ref<SceneObject> object;
        Ref<SceneObject> from;
        Ref<SceneObject> to;
        float start = 0.0f;
        float end = Infinity;  ///< At the latest, the timeline's.
        Ease ease = Ease::InOutSine;

        void Describe(Fields& fields);
    };

    struct Sound {
        Ref<AudioSource> source;
        float start = 0.0f;
        bool hasPlayed = false;

        void Describe(Fields& fields);
    };

    void Update() override;
    void Evaluate();

    float _duration = 0.0f;
    bool _playOnAwake = false;
    std::vector<Activation> _activations;
    std::vector<Move> _moves;
    std::vector<Sound> _sounds;

    float _time = 0.0f;
    bool _isPlaying = false;
};

}  // namespace Orvane::Engine
