#pragma once

#include "Game/Nyra/States/BaseState.h"

namespace Orvane::Nyra::States {

/// The base of the states in which she walks, and is heard to.
class WalkingState : public BaseState {
public:
    WalkingState(NyraStateMachine& stateMachine, float footstepInterval)
        : BaseState(stateMachine), _footstepInterval(footstepInterval) {}

protected:
    /// For each frame in which she walks.
    void PaceFootsteps();
    /// The next footstep is then a whole interval away.
    void RestFootsteps() { _footstepTimer = _footstepInterval; }

private:
    void PlayFootstepSound() const;

    float _footstepInterval;
    float _footstepTimer = 0.0f;
};

}  // namespace Orvane::Nyra::States
