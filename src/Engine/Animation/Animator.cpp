/*
 * Plays keyframed clips as weighted states and mixes them into one pose per frame. Validate turns
 * the authored names into indices and pointers, so it has to run before parameters are read or
 * Advance is called. Advance picks a state, shifts the weights towards it, lets Blend add the
 * share of each state that has weight to the bones, then writes the sums to the scene objects. The
 * bones' sampled and blended poses are scratch space that these steps share.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>

namespace Orvane::Engine {
namespace {

using Property = Model::Channel::Property;

/// A quaternion and its negative are one rotation; blending takes the short way only between like signs.
Vec4 AlignedWith(Vec4 reference, Vec4 value, Property property) {
    return property == Property::Rotation && glm::dot(reference, value) < 0.0f ? -value : value;
}

// Holds the first or last value outside the keyed range, so a channel needs at least one key.
// Inside it, `next` is the first key later than `time`, which keeps the divisor above zero. With
// keys at 0, 1 and 3 and a time of 2, `next` is 2 and the fraction (2 - 1) / (3 - 1) = 0.5.
Vec4 Sample(const Model::Channel& channel, float time) {
    const std::size_t next = std::ranges::upper_bound(channel.times, time) - channel.times.begin();
    if (next == 0 || next == channel.times.size()) {
        return next == 0 ? channel.values.front() : channel.values.back();
    }
    const Vec4 from = channel.values[next - 1];
    const float fraction = (time - channel.times[next - 1]) / (channel.times[next] - channel.times[next - 1]);
    return glm::mix(from, AlignedWith(from, channel.values[next], channel.property), fraction);
}

}  // namespace

void Animator::State::Describe(Fields& fields) {
    fields.Required("clip", clipName);
    fields.Optional("when", when);
    fields.Optional("speed", speed, 0.0f);
}

void Animator::Describe(Fields& fields) {
    fields.Required("model", _model);
    fields.Optional("parameters", _parameters);
    fields.Required("states", _states);
    fields.Optional("fadeDuration", _fadeDuration, 0.001f);
}

void Animator::Validate() {
    // A state without conditions holds at all times, so ChooseState finds one and its result is a
    // valid index.
    if (_states.empty() || !_states.back().when.empty()) {
        throw ContentError("expected a last state without \"when\", to fall back on");
    }
    // Bind looks parameters up in `_ids` and writes to `_bones`, so both are filled before it
    // runs. `_ids` and `_values` share the order of `_parameters`.
    std::ranges::transform(_parameters, std::back_inserter(_ids), NameToId);
    _values.resize(_ids.size());
    _bones.resize(_model->nodes.size());
    for (State& state : _states) {
        Bind(state);
    }
}

void Animator::Bind(State& state) {
    for (const std::string& name : state.when) {
        if (std::ranges::find(_parameters, name) == _parameters.end()) {
            throw ContentError("\"{}\" is not among the parameters", name);
        }
        state.conditions.push_back(IndexOf(NameToId(name)));
    }
    const auto clip = std::ranges::find(_model->clips, state.clipName, &Model::Clip::name);
    if (clip == _model->clips.end()) {
        throw ContentError("the model has no animation \"{}\"", state.clipName);
    }
    // Points into the model, which `_model` keeps alive.
    state.clip = &*clip;
    for (const Model::Channel& channel : clip->channels) {
        const Model::Node& node = _model->nodes[channel.node];
        Bone& bone = _bones[channel.node];
        bone.object = Object().Find(node.name);
        if (!bone.object) {
            throw ContentError("no node \"{}\" below this object", node.name);
        }
        const Quat rotation = node.rotation;
        bone.rest = {Vec4(node.position, 0.0f), Vec4(rotation.x, rotation.y, rotation.z, rotation.w),
                     Vec4(node.scale, 0.0f)};
    }
}

std::size_t Animator::IndexOf(ParameterId id) const {
    const auto found = std::ranges::find(_ids, id);
    if (found == _ids.end()) {
        throw ContentError("{}: the Animator lacks a parameter that the game uses", Object().Path());
    }
    return found - _ids.begin();
}

// Earlier states win when several hold, so the order in which they are authored is their priority.
std::size_t Animator::ChooseState() const {
    const auto holds = [this](const State& state) {
        return std::ranges::all_of(state.conditions, [this](std::size_t parameter) { return _values[parameter]; });
    };
    return std::ranges::find_if(_states, holds) - _states.begin();
}

void Animator::Advance(float seconds) {
    const std::size_t chosen = ChooseState();
    // The first state starts at full weight, with nothing to fade from. A later one starts its
    // clip over only if it has faded out entirely; chosen again in mid-fade, it goes on from where
    // it is and does not jump.
    if (!_current) {
        _states[chosen].weight = 1.0f;
    } else if (chosen != _current && _states[chosen].weight == 0.0f) {
        _states[chosen].time = 0.0f;
    }
    _current = chosen;

    const float fade = seconds / _fadeDuration;
    float total = 0.0f;
    for (State& state : _states) {
        // With a fade of 0.25 seconds, a frame of 0.05 moves a weight by 0.2. A change in mid-fade
        // can take weights of 0.5, 0.5 and 0 to 0.3, 0.3 and 0.2, which do not add up to 1, hence
        // the division by `total` below.
        state.weight = Clamp01(state.weight + (&state == &_states[chosen] ? fade : -fade));
        total += SmoothStep(state.weight);
    }
    for (Bone& bone : _bones) {
        bone.blended.fill(Vec4(0.0f));
    }
    for (State& state : _states) {
        if (state.weight > 0.0f) {
            const float duration = state.clip->duration;
            // Wraps round the clip: 1.9 seconds plus 0.2 in a clip of 2 gives 0.1. A clip without
            // length stays at 0, as fmod by zero is not a number.
            state.time = duration > 0.0f ? std::fmod(state.time + seconds * state.speed, duration) : 0.0f;
            Blend(state, SmoothStep(state.weight) / total);
        }
    }
    for (const Bone& bone : _bones) {
        if (SceneObject* object = bone.object.Get()) {
            const auto& [position, rotation, scale] = bone.blended;
            object->SetLocalPosition(position);
            // The vector holds x, y, z, w, while the constructor takes w first.
            object->SetLocalRotation(Quat(rotation.w, Vec3(rotation)));
            object->SetLocalScale(scale);
        }
    }
}

void Animator::Blend(const State& state, float share) {
    for (Bone& bone : _bones) {
        // What the clip does not animate counts at its rest value; otherwise the last state's
        // sample would leak into this one.
        bone.sampled = bone.rest;
    }
    for (const Model::Channel& channel : state.clip->channels) {
        _bones[channel.node].sampled[static_cast<std::size_t>(channel.property)] = Sample(channel, state.time);
    }
    for (Bone& bone : _bones) {
        for (std::size_t i = 0; i < bone.blended.size(); ++i) {
            // Aligned with the sum so far, as opposite signs of one rotation would cancel out. For
            // the first state the sum is zero, and the sample goes in unchanged.
            bone.blended[i] += AlignedWith(bone.blended[i], bone.sampled[i], static_cast<Property>(i)) * share;
        }
    }
}

}  // namespace Orvane::Engine
