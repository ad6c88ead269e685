#pragma once

// The states in which Nyra walks to a fixed point of the scene and takes up a pose there.

#include "Game/Nyra/States/WalkingState.h"

namespace Orvane::Nyra::States {

/// Without its point it logs an error, and she stays where she is.
class WalkToPointState : public WalkingState {
public:
    WalkToPointState(NyraStateMachine& stateMachine, Engine::Ref<Engine::Component> point, std::string_view pointName,
                     float footstepInterval);

    void Enter() override;
    void Update() override;

private:
    /// She has stopped and faces the way the point does.
    virtual void ReachedCookingPoint() = 0;

    Engine::Ref<Engine::Component> _point;
    std::string_view _pointName;
    bool _isAtPoint = false;
};

class CookingState : public WalkToPointState {
public:
    CookingState(NyraStateMachine& stateMachine, Engine::Ref<Engine::Component> cookingPoint, float footstepInterval)
        : WalkToPointState(stateMachine, std::move(cookingPoint), "NyraCookingPoint", footstepInterval) {}

    void Exit() override;

private:
    void ReachedCookingPoint() override;
};

/// Once seated she offers the dialogue of the last message that this state was given, in this entry or an earlier one.
class DinnerConversationState : public WalkToPointState {
public:
    DinnerConversationState(NyraStateMachine& stateMachine, Engine::Ref<Engine::Component> point,
                            float footstepInterval)
        : WalkToPointState(stateMachine, std::move(point), "NyraDinnerConversationPoint", footstepInterval) {}

    using WalkToPointState::Enter;
    void Enter(const Messages::IStateEnterMessage& message) override;
    void Exit() override;

private:
    void ReachedCookingPoint() override;

    std::optional<Messages::DialogueStateEnterMessage> _enterMessage;
};

}  // namespace Orvane::Nyra::States
