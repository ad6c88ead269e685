/*
 * Counts frame time down and plays one footstep whenever it runs out. The timer begins at zero, so
 * the first paced frame sounds at once unless RestFootsteps has run before it.
 */
#include "Game/Nyra/States/WalkingState.h"

#include "Game/Nyra/NyraBehaviour.h"

namespace Orvane::Nyra::States {

void WalkingState::PaceFootsteps() {
    _footstepTimer -= DeltaTime();
    if (_footstepTimer <= 0.0f) {
        PlayFootstepSound();
        RestFootsteps();
    }
}

void WalkingState::PlayFootstepSound() const { Behaviour().AudioSource().PlayOneShot(Behaviour().FootstepSound()); }

}  // namespace Orvane::Nyra::States
