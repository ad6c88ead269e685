/*
 * Keeps the progress of one walk between frames, so that a new entry with a walk message can start
 * again from the first point.
 */
#pragma once

#include "Game/Nyra/Messages/CutsceneModeStateEnterMessage.h"
#include "Game/Nyra/States/WalkingState.h"

namespace Orvane::Nyra::States {

/// Walks along authored points, pausing at each, and stays at the last.
class CutsceneModeState : public WalkingState {
public:
    CutsceneModeState(NyraStateMachine& stateMachine, float footstepInterval,
                      Character::CharacterFactory& characterFactory)
        : WalkingState(stateMachine, footstepInterval), _characterFactory(characterFactory) {}

    void Enter(const Messages::IStateEnterMessage& message) override;
    void Update() override;
    void Exit() override;

private:
    void MoveToNextPoint();
    void StartWaitingAtPoint();
    void RotateToPlayer() const;

    Engine::Ref<Character::CharacterFactory> _characterFactory;
    // A copy of the message, so the walk does not depend on the sender keeping it.
    Messages::CutsceneModeStateEnterMessage _walk;
    // Runs from 0 to the number of points, where the top value means that none is left.
    std::size_t _currentPointIndex = 0;
    // Seconds left of the current wait, refilled on each arrival and counted down only while
    // _isWaiting is set.
    float _pointTimer = 0.0f;
    bool _isWaiting = false;
};

}  // namespace Orvane::Nyra::States
