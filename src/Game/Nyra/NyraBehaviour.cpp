/*
 * Holds the scene references and tuning values of the character and hands them to a state machine,
 * which Update drives. Describe has to run before Initialize, which passes the values on. The
 * remaining methods let other code place her or stop her from talking.
 */
#include "Game/Nyra/NyraBehaviour.h"

#include "Game/Nyra/ClickHint.h"
#include "Game/Nyra/NyraClothSwither.h"

namespace Orvane::Nyra {

using namespace Engine;

void NyraBehaviour::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("navigationAgent", _navigationAgent);
    fields.Required("interactiveObject", _interactiveObject);
    fields.Required("hudTextPrintingWithOptions", _dialogue);
    fields.Required("clickHint", _clickHint);
    fields.Required("nyraClothSwither", _nyraClothSwither);
    fields.Required("middlePoint", _middlePoint);
    fields.Required("playerLookPointInDancing", _playerLookPointInDancing);
    fields.Required("audioSource", _audioSource);
    fields.Optional("footstepSound", _footstepSound);
    fields.Optional("followDistance", _followDistance);
    fields.Optional("footStepInterval", _footStepInterval);
    fields.Optional("dialogueRotationSpeed", _dialogueRotationSpeed);
    fields.Optional("dialogueRotationAngle", _dialogueRotationAngle);
}

void NyraBehaviour::Initialize(Character::CharacterFactory& characterFactory, const Ref<NyraCookingPoint>& cookingPoint,
                               const Ref<NyraDinnerConversationPoint>& dinnerConversationPoint,
                               Platforms::IPlatform& platform) {
    // Built here because it needs both the injected services and the values read from the scene.
    _stateMachine = std::make_unique<NyraStateMachine>(*this, _followDistance, characterFactory, cookingPoint,
                                                       dinnerConversationPoint, _footStepInterval,
                                                       _dialogueRotationSpeed, _dialogueRotationAngle);
    _nyraClothSwither->Initialize(platform);
}

void NyraBehaviour::Update() {
    // There is nothing to run until Initialize has built the machine.
    if (_stateMachine) {
        _stateMachine->Update();
    }
}

// Switches the interactive object and the dialogue together, so that neither still accepts the
// player when the other does not.
void NyraBehaviour::SetCanTalk(bool canTalk) const {
    _interactiveObject->SetCanInteract(canTalk);
    _dialogue->SetCanInteract(canTalk);
}

// The navigation agent is off while the position is set, so the jump is not made under a running
// agent; it is always on again afterwards.
void NyraBehaviour::Teleport(Vec3 position) const {
    _navigationAgent->SetEnabled(false);
    Object().SetPosition(position);
    _navigationAgent->SetEnabled(true);
}

// Moves her to the position, leaves her idle and unable to talk, and returns the state that she
// should go back to. It uses the state machine unchecked, so Initialize must have run. The caller
// has to keep the result, because nothing here remembers it.
NyraState NyraBehaviour::CallAwayTo(Vec3 position) const {
    // Read before the change below, after which the key would no longer tell what she was doing.
    const NyraState before = _stateMachine->CurrentStateKey();
    Teleport(position);
    _stateMachine->ChangeState(NyraState::Idle);
    // A talk begun on her way back would be restarted when she sits down.
    SetCanTalk(false);
    // The story waits for her at the stove and at the table, so she has to go back there.
    const bool isNeeded = before == NyraState::Cooking || before == NyraState::DinnerConversation;
    // Called away from Cooking, she gets Cooking back; from Idle, the answer is FollowPlayer.
    return isNeeded ? before : NyraState::FollowPlayer;
}

}  // namespace Orvane::Nyra
