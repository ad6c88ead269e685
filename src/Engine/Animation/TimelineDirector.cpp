/*
 * Applies a cut-scene's tracks from the time since Play. Evaluate works out poses and active flags
 * afresh from `_time`, so a long frame cannot skip over a change; only sounds carry state, in a
 * flag that Play resets. Update stops the clock at the duration, evaluates there once more and
 * then raises Stopped.
 */
#include "Engine/Animation/TimelineDirector.h"

#include <algorithm>

namespace Orvane::Engine {

void TimelineDirector::Activation::Describe(Fields& fields) {
    fields.Required("object", object);
    fields.Optional("start", start, 0.0f);
    // Bounded by `start`, which therefore has to be read first.
    fields.Optional("end", end, start);
}

void TimelineDirector::Move::Describe(Fields& fields) {
    fields.Required("object", object);
    fields.Required("from", from);
    fields.Required("to", to);
    fields.Optional("start", start, 0.0f);
    fields.Optional("end", end, start);
    fields.Optional("ease", ease);
}

void TimelineDirector::Sound::Describe(Fields& fields) {
    fields.Required("source", source);
    fields.Optional("start", start, 0.0f);
}

void TimelineDirector::Describe(Fields& fields) {
    fields.Required("duration", _duration);
    fields.Optional("playOnAwake", _playOnAwake);
    fields.Optional("activations", _activations);
    fields.Optional("moves", _moves);
    fields.Optional("sounds", _sounds);
    // Evaluate lets the last move that applies win, so they must be in order of start. Those with
    // equal starts keep their authored order.
    std::ranges::stable_sort(_moves, {}, &Move::start);
}

// Not in Awake: the tracks' objects may not have woken yet. It is still before the scene's first frame.
void TimelineDirector::Start() {
    if (_playOnAwake) {
        Play();
    }
}

void TimelineDirector::Play() {
    _time = 0.0f;
    _isPlaying = true;
    for (Sound& sound : _sounds) {
        sound.hasPlayed = false;
    }
    Evaluate();
}

void TimelineDirector::Update() {
    if (!_isPlaying) {
        return;
    }
    _time = std::min(_time + Time().Delta(), _duration);
    Evaluate();
    if (_time >= _duration) {
        // Cleared before the event, so that a handler can call Play again and have it last.
        _isPlaying = false;
        Stopped.Raise(*this);
    }
}

void TimelineDirector::Evaluate() {
    for (const Move& move : _moves) {
        // An object's first move also poses it before its start. For one from 2 to 4 seconds, time
        // 0 gives (0 - 2) / (4 - 2) = -1, clamped to 0, so the object waits at `from`.
        const bool isObjectsFirst = &*std::ranges::find(_moves, move.object, &Move::object) == &move;
        if (move.object && move.from && move.to && (_time >= move.start || isObjectsFirst)) {
            const float end = std::min(move.end, _duration);
            // Testing the end first avoids 0 / 0 for a move that ends as it starts.
            const float elapsed = _time >= end ? 1.0f : Clamp01((_time - move.start) / (end - move.start));
            const float fraction = Engine::Evaluate(move.ease, elapsed);
            move.object->SetPose(glm::mix(move.from->Position(), move.to->Position(), fraction),
                                 Slerp(move.from->Rotation(), move.to->Rotation(), fraction));
        }
    }
    for (const Activation& activation : _activations) {
        if (activation.object) {
            // Spans of one object are joined, or the last would overrule the others. With 0 to 2
            // and 5 to 6, it is off at 2 and on again at 5.
            activation.object->SetActive(std::ranges::any_of(_activations, [&](const Activation& span) {
                return span.object == activation.object && _time >= span.start && _time < span.end;
            }));
        }
    }
    // After the activations, because an AudioSource plays nothing while its object is inactive.
    for (Sound& sound : _sounds) {
        if (sound.source && _time >= sound.start && !std::exchange(sound.hasPlayed, true)) {
            sound.source->Play();
        }
    }
}

}  // namespace Orvane::Engine
