/*
 * Builds every state up front and moves between them by key. ChangeState leaves the old state,
 * switches the pointer and the key together, then enters the new one, with a message if the caller
 * gave one. The state objects live as long as the machine, so what they store in their members
 * survives from one visit to the next.
 */
#include "Game/Nyra/NyraStateMachine.h"

#include "Game/Nyra/States/CutsceneModeState.h"
#include "Game/Nyra/States/FollowPlayerState.h"
#include "Game/Nyra/States/PointStates.h"
#include "Game/Nyra/States/StationaryStates.h"

namespace Orvane::Nyra {

using namespace States;

NyraStateMachine::NyraStateMachine(NyraBehaviour& behaviour, float followDistance,
                                   Character::CharacterFactory& characterFactory,
                                   const Engine::Ref<NyraCookingPoint>& cookingPoint,
                                   const Engine::Ref<NyraDinnerConversationPoint>& dinnerConversationPoint,
                                   float footstepInterval, float dialogueRotationSpeed, float dialogueRotationThreshold)
    : _behaviour(behaviour) {
    Add<IdleState>(NyraState::Idle);
    Add<DialogueState>(NyraState::Dialogue, characterFactory, dialogueRotationSpeed, dialogueRotationThreshold);
    Add<FollowPlayerState>(NyraState::FollowPlayer, followDistance, characterFactory, footstepInterval);
    Add<WatchState>(NyraState::Watch, characterFactory);
    Add<CookingState>(NyraState::Cooking, cookingPoint, footstepInterval);
    Add<DinnerConversationState>(NyraState::DinnerConversation, dinnerConversationPoint, footstepInterval);
    Add<CutsceneModeState>(NyraState::CutsceneMode, footstepInterval, characterFactory);
    Add<DancingFirstState>(NyraState::DancingFirst);
    Add<DancingSecondState>(NyraState::DancingSecond);
    Add<DancingThirdState>(NyraState::DancingThird);
    // Must follow the registrations: an unregistered key is ignored, which would leave no current
    // state for Update to call.
    ChangeState(NyraState::Idle);
}

void NyraStateMachine::ChangeState(NyraState newStateKey, const Messages::IStateEnterMessage* message) {
    const auto next = _states.find(newStateKey);
    if (next == _states.end()) {
        return;
    }
    // Null only for the first change, made by the constructor.
    if (_currentState) {
        _currentState->Exit();
    }
    // Pointer and key are both set before Enter, so code that runs inside it already sees the new
    // state.
    _currentState = next->second.get();
    _currentStateKey = newStateKey;
    if (message) {
        _currentState->Enter(*message);
    } else {
        _currentState->Enter();
    }
}

std::optional<Engine::Vec3> NyraStateMachine::WayOutTarget() const {
    // The cast relies on the key and the pointer changing together, and on this key being
    // registered with FollowPlayerState.
    return _currentStateKey == NyraState::FollowPlayer
               ? static_cast<const States::FollowPlayerState*>(_currentState)->WayOutTarget()
               : std::nullopt;
}

}  // namespace Orvane::Nyra
