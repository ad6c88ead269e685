/*
 * Stops the agent on entry to each of these states, then shows the pose through animator flags or
 * opens the dialogue. Flags stay as they were last set, so the idle, watching and dancing states
 * clear those that an earlier state may have left. The dialogue and watching states also turn her
 * to the player in Update.
 */
#include "Game/Nyra/States/StationaryStates.h"

#include "Engine/Core/Log.h"

namespace Orvane::Nyra::States {

using namespace Engine;
using namespace NyraAnimatorHashes;

void IdleState::Enter() {
    SetAgentStopped(true);
    ClearFlags({IsWalkingHash, IsCookingHash, IsWatchingHash, IsDancingFirst, IsDancingSecond, IsDancingThird});
}

DialogueState::DialogueState(NyraStateMachine& stateMachine, Character::CharacterFactory& characterFactory,
                             float rotationSpeed, float rotationThreshold)
    : BaseState(stateMachine),
      _characterFactory(characterFactory),
      _rotationSpeed(rotationSpeed),
      _rotationThreshold(rotationThreshold) {}

void DialogueState::Enter(const Messages::IStateEnterMessage& message) {
    SetAgentStopped(true);
    if (const auto* dialogue = dynamic_cast<const Messages::DialogueStateEnterMessage*>(&message)) {
        SetDialogue(*dialogue);
    }
    // Comes after SetDialogue, so the new tree is in place before the talk opens. A message of
    // another type still opens it, with the dialogue left unchanged.
    SetCanTalk(true);
}

void DialogueState::Update() {
    const auto offset = FlatOffsetToPlayer(*_characterFactory);
    // The length is squared, so a player nearer than 0.1 does not turn her. With a threshold of 20
    // degrees, a player 30 degrees aside makes her turn until 20 remain, and there she rests.
    if (offset && LengthSquared(*offset) >= 0.01f && Angle(*offset, Body().Forward()) > _rotationThreshold) {
        TurnTowards(*offset, _rotationSpeed);
        Log::Debug("{}", ToString(Body().Rotation()));
    }
}

void WatchState::Enter() {
    SetAgentStopped(true);
    SetFlag(IsWatchingHash, true);
    ClearFlags({IsWalkingHash, IsCookingHash});
}

void WatchState::Update() {
    const auto offset = FlatOffsetToPlayer(*_characterFactory);
    if (offset && LengthSquared(*offset) >= 1e-10f) {
        // Covers a share of the remaining turn, about a tenth in a frame of 0.02 s, so she starts
        // fast and eases in. The length test above keeps a zero direction out of LookRotation.
        Body().SetRotation(Slerp(Body().Rotation(), LookRotation(*offset), DeltaTime() * 5.0f));
    }
}

void WatchState::Exit() {
    SetAgentStopped(true);
    SetFlag(IsWatchingHash, false);
}

void DancingState::Enter() {
    SetAgentStopped(true);
    ClearFlags({IsWalkingHash, IsCookingHash, IsWatchingHash, IsDancingFirst, IsDancingSecond, IsDancingThird});
    // Must follow the clearing, which includes this dance's own flag.
    SetFlag(_flag, true);
}

}  // namespace Orvane::Nyra::States
