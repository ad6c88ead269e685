#pragma once

#include "Game/Character/CharacterFactory.h"
#include "Game/Nyra/Messages/DialogueStateEnterMessage.h"
#include "Game/Nyra/NyraAnimatorHashes.h"

namespace Orvane::Nyra {
class NyraBehaviour;
class NyraStateMachine;
}  // namespace Orvane::Nyra

namespace Orvane::Nyra::States {

/// One thing that Nyra can be doing. It is entered through just one of its two Enter methods, so a state that is
/// entered in a way that it does not override does nothing on entry.
class BaseState {
public:
    explicit BaseState(NyraStateMachine& stateMachine) : _stateMachine(stateMachine) {}
    virtual ~BaseState() = default;

    virtual void Enter(const Messages::IStateEnterMessage& /*message*/) {}
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update() {}

protected:
    NyraBehaviour& Behaviour() const;
    Engine::SceneObject& Body() const;
    float DeltaTime() const;

    /// An agent that is switched off is left alone.
    void SetAgentStopped(bool stopped) const;
    void SetFlag(Engine::Animator::ParameterId flag, bool value) const;
    void ClearFlags(std::initializer_list<Engine::Animator::ParameterId> flags) const;
    void SetCanTalk(bool canTalk) const;
    void SetDialogue(const Messages::DialogueStateEnterMessage& message) const;

    /// From her to the player, without the difference in height; nothing while there is no player.
    std::optional<Engine::Vec3> FlatOffsetToPlayer(const Character::CharacterFactory& characterFactory) const;
    void TurnTowards(Engine::Vec3 direction, float degreesPerSecond) const;

private:
    NyraStateMachine& _stateMachine;
};

}  // namespace Orvane::Nyra::States
