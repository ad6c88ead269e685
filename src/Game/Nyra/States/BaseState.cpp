/*
 * Gives the states their shared reach into the companion's agent, animator, dialogue and rotation.
 * All of it goes through the behaviour that the state machine returns at each call, so a state
 * keeps no reference to her parts.
 */
#include "Game/Nyra/States/BaseState.h"

#include "Game/Nyra/NyraBehaviour.h"

namespace Orvane::Nyra::States {

using namespace Engine;

NyraBehaviour& BaseState::Behaviour() const { return _stateMachine.Behaviour(); }

SceneObject& BaseState::Body() const { return Behaviour().Object(); }

float BaseState::DeltaTime() const { return Behaviour().Time().Delta(); }

void BaseState::SetAgentStopped(bool stopped) const {
    if (Behaviour().NavigationAgent().IsActiveAndEnabled()) {
        Behaviour().NavigationAgent().SetStopped(stopped);
    }
}

void BaseState::SetFlag(Animator::ParameterId flag, bool value) const { Behaviour().Animator().SetBool(flag, value); }

void BaseState::ClearFlags(std::initializer_list<Animator::ParameterId> flags) const {
    for (const auto flag : flags) {
        SetFlag(flag, false);
    }
}

void BaseState::SetCanTalk(bool canTalk) const { Behaviour().SetCanTalk(canTalk); }

// Sets the tree and the options delay but does not open the talk: that takes a separate
// SetCanTalk(true).
void BaseState::SetDialogue(const Messages::DialogueStateEnterMessage& message) const {
    Behaviour().HudTextPrintingWithOptions().SetParameters(message.dialogueTree, message.optionsDelay);
}

std::optional<Vec3> BaseState::FlatOffsetToPlayer(const Character::CharacterFactory& characterFactory) const {
    const auto& player = characterFactory.Character();
    return player ? std::optional(Flat(player->Object().Position() - Body().Position())) : std::nullopt;
}

void BaseState::TurnTowards(Vec3 direction, float degreesPerSecond) const {
    Body().SetRotation(RotateTowards(Body().Rotation(), LookRotation(direction), degreesPerSecond * DeltaTime()));
}

}  // namespace Orvane::Nyra::States
