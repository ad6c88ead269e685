#pragma once

#include "Engine/Models/Model.h"

namespace Orvane::Engine {

/// Loops a model's clips on the nodes below its object, in scaled time. It plays the first state whose parameters are
/// all true, from that clip's start, and cross-fades when that changes.
class Animator : public Listed<Animator> {
public:
    using ParameterId = std::size_t;

    static ParameterId NameToId(std::string_view name) { return std::hash<std::string_view>()(name); }

    void Describe(Fields& fields) override;
    void Validate() override;

    /// Both throw ContentError for a parameter that is not authored.
    bool GetBool(ParameterId id) const { return _values[IndexOf(id)]; }
    void SetBool(ParameterId id, bool value) { _values[IndexOf(id)] = value; }

    /// The clip that is playing or fading in.
    const std::string& CurrentClip() const { return _states[_current.value_or(ChooseState())].clipName; }

    /// Moves the clips on and poses the nodes. The host calls it once a frame, after the tweens.
    void Advance(float seconds);

private:
    struct State {
        std::string clipName;
        std::vector<std::string> when;
        float speed = 1.0f;

        const Model::Clip* clip = nullptr;
        std::vector<std::size_t> conditions;
        float time = 0.0f;
        float weight = 0.0f;

        void Describe(Fields& fields);
    };

    /// Position, rotation and scale, in the order of Model::Channel::Property.
    using Pose = std::array<Vec4, 3>;

    /// An animated node.
    struct Bone {
        Ref<SceneObject> object;
        Pose rest{};
        Pose sampled{};
        Pose blended{};
    };

    void Bind(State& state);
    std::size_t IndexOf(ParameterId id) const;
    std::size_t ChooseState() const;
    void Blend(const State& state, float share);

    std::shared_ptr<const Model> _model;
    std::vector<std::string> _parameters;
    std::vector<State> _states;
    float _fadeDuration = 0.25f;  ///< Seconds.

    std::vector<ParameterId> _ids;
    std::vector<bool> _values;
    std::vector<Bone> _bones;  ///< By node; one that no clip moves has no object.
    std::optional<std::size_t> _current;
};

}  // namespace Orvane::Engine
