#pragma once

#include "Game/Nyra/NyraPoints.h"
#include "Game/Nyra/NyraState.h"
#include "Game/Nyra/States/BaseState.h"

namespace Orvane::Nyra {

/// Holds one object for each of her states, and starts in Idle.
class NyraStateMachine {
public:
    NyraStateMachine(NyraBehaviour& behaviour, float followDistance, Character::CharacterFactory& characterFactory,
                     const Engine::Ref<NyraCookingPoint>& cookingPoint,
                     const Engine::Ref<NyraDinnerConversationPoint>& dinnerConversationPoint, float footstepInterval,
                     float dialogueRotationSpeed, float dialogueRotationThreshold);
    NyraStateMachine(const NyraStateMachine&) = delete;
    NyraStateMachine& operator=(const NyraStateMachine&) = delete;
    ~NyraStateMachine() = default;

    NyraBehaviour& Behaviour() const { return _behaviour; }
    NyraState CurrentStateKey() const { return _currentStateKey; }
    /// Where she is going to get out of the way of the player whom she follows; nothing while she is not.
    std::optional<Engine::Vec3> WayOutTarget() const;

    /// Changing to the running state leaves it and enters it again.
    void ChangeState(NyraState newStateKey, const Messages::IStateEnterMessage* message = nullptr);
    void Update() { _currentState->Update(); }

private:
    template <class State, class... Args>
    void Add(NyraState key, Args&&... args) {
        _states.emplace(key, std::make_unique<State>(*this, std::forward<Args>(args)...));
    }

    NyraBehaviour& _behaviour;
    std::map<NyraState, std::unique_ptr<States::BaseState>> _states;
    States::BaseState* _currentState = nullptr;
    NyraState _currentStateKey = NyraState::Idle;
};

}  // namespace Orvane::Nyra
