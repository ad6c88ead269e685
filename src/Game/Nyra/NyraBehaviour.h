#pragma once

#include "Engine/Navigation/NavigationAgent.h"
#include "Game/Nyra/NyraStateMachine.h"
#include "Game/WorldInteractions/HudTextPrintingWithOptions.h"
#include "Game/WorldInteractions/InteractiveObject.h"

namespace Orvane::Nyra {

class ClickHint;
class NyraClothSwither;

/// The root of the companion: it holds her parts and runs her state machine. NyraFactory makes and wires her.
class NyraBehaviour : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override { SetCanTalk(false); }
    void Initialize(Character::CharacterFactory& characterFactory, const Engine::Ref<NyraCookingPoint>& cookingPoint,
                    const Engine::Ref<NyraDinnerConversationPoint>& dinnerConversationPoint,
                    Platforms::IPlatform& platform);
    void Update() override;

    NyraStateMachine& StateMachine() const { return *_stateMachine; }
    Engine::Animator& Animator() const { return *_animator; }
    Engine::NavigationAgent& NavigationAgent() const { return *_navigationAgent; }
    WorldInteractions::InteractiveObject& InteractiveObject() const { return *_interactiveObject; }
    WorldInteractions::HudTextPrintingWithOptions& HudTextPrintingWithOptions() const { return *_dialogue; }
    Nyra::ClickHint& ClickHint() const { return *_clickHint; }
    Nyra::NyraClothSwither& NyraClothSwither() const { return *_nyraClothSwither; }
    /// What the player's camera observes while she cooks and in the wardrobe.
    Engine::SceneObject& MiddlePoint() const { return *_middlePoint; }
    Engine::SceneObject& PlayerLookPointInDancing() const { return *_playerLookPointInDancing; }
    /// Plays her footsteps.
    Engine::AudioSource& AudioSource() const { return *_audioSource; }
    const std::shared_ptr<const Engine::AudioClip>& FootstepSound() const { return _footstepSound; }

    /// Arms or disarms both her handle and her dialogue.
    void SetCanTalk(bool canTalk) const;
    /// Puts her somewhere else, facing as before, and drops the path that she was on.
    void Teleport(Engine::Vec3 position) const;
    /// Stands her idle somewhere for a mini-game, and gives the state to put her in afterwards.
    [[nodiscard]] NyraState CallAwayTo(Engine::Vec3 position) const;

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::NavigationAgent> _navigationAgent;
    Engine::Ref<WorldInteractions::InteractiveObject> _interactiveObject;
    Engine::Ref<WorldInteractions::HudTextPrintingWithOptions> _dialogue;
    Engine::Ref<Nyra::ClickHint> _clickHint;
    Engine::Ref<Nyra::NyraClothSwither> _nyraClothSwither;
    Engine::Ref<Engine::SceneObject> _middlePoint;
    Engine::Ref<Engine::SceneObject> _playerLookPointInDancing;
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::shared_ptr<const Engine::AudioClip> _footstepSound;
    float _followDistance = 2.0f;          ///< Metres beyond which she follows the player.
    float _footStepInterval = 0.3f;        ///< Seconds.
    float _dialogueRotationSpeed = 5.0f;   ///< Degrees a second.
    float _dialogueRotationAngle = 20.0f;  ///< Degrees by which she may face past the player.

    std::unique_ptr<NyraStateMachine> _stateMachine;
};

}  // namespace Orvane::Nyra
