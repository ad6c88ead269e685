#pragma once

// The states in which Nyra stays where she is.

#include "Game/Nyra/States/BaseState.h"

namespace Orvane::Nyra::States {

class IdleState : public BaseState {
public:
    using BaseState::BaseState;

    void Enter() override;
};

/// Waits to be talked to, keeping roughly turned towards the player.
class DialogueState : public BaseState {
public:
    DialogueState(NyraStateMachine& stateMachine, Character::CharacterFactory& characterFactory, float rotationSpeed,
                  float rotationThreshold);

    void Enter(const Messages::IStateEnterMessage& message) override;
    void Update() override;
    void Exit() override { SetCanTalk(false); }

private:
    Engine::Ref<Character::CharacterFactory> _characterFactory;
    float _rotationSpeed;
    float _rotationThreshold;
};

class WatchState : public BaseState {
public:
    WatchState(NyraStateMachine& stateMachine, Character::CharacterFactory& characterFactory)
        : BaseState(stateMachine), _characterFactory(characterFactory) {}

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    Engine::Ref<Character::CharacterFactory> _characterFactory;
};

/// A dance's flag stays set when the state is left; it takes Idle or another dance to clear it.
class DancingState : public BaseState {
public:
    DancingState(NyraStateMachine& stateMachine, Engine::Animator::ParameterId flag)
        : BaseState(stateMachine), _flag(flag) {}

    void Enter() override;

private:
    Engine::Animator::ParameterId _flag;
};

class DancingFirstState : public DancingState {
public:
    explicit DancingFirstState(NyraStateMachine& machine) : DancingState(machine, NyraAnimatorHashes::IsDancingFirst) {}
};

class DancingSecondState : public DancingState {
public:
    explicit DancingSecondState(NyraStateMachine& machine)
        : DancingState(machine, NyraAnimatorHashes::IsDancingSecond) {}
};

class DancingThirdState : public DancingState {
public:
    explicit DancingThirdState(NyraStateMachine& machine) : DancingState(machine, NyraAnimatorHashes::IsDancingThird) {}
};

}  // namespace Orvane::Nyra::States
