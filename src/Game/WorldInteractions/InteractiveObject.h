#pragma once

#include "Game/Character/CharacterFactory.h"
#include "Game/WorldInteractions/InteractionService.h"
#include "Game/WorldInteractions/MonoInteractable.h"

namespace Orvane::Engine {
class Outline;
}

namespace Orvane::WorldInteractions {

/// The handle by which quests arm a usable object. It lets a use through to the real interaction only while it is
/// armed and the player stands in its object's trigger volume, and shows a hint and an outline meanwhile.
/// It must come before the interaction among the object's components, or clicks go past it.
class InteractiveObject : public Engine::Component, public IInteractable {
public:
    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override { container.Call(this, &InteractiveObject::Initialize); }
    void Initialize(Character::CharacterFactory& characterFactory, InteractionService& interactionService,
                    Settings::SettingsModel& settings);
    void Start() override;
    void OnTriggerEnter(Engine::SceneObject& other) override;
    void OnTriggerStay(Engine::SceneObject& other) override;
    void OnTriggerExit(Engine::SceneObject& other) override;
    void Update() override;

    bool IsInteracting() const override { return _interactable->IsInteracting(); }
    /// The handle's own flag; the interaction keeps another.
    bool CanInteract() const override { return _canInteract; }
    void SetCanInteract(bool canInteract) override { _canInteract = canInteract; }
    void OnPointerOver(bool isOver) override;
    void Interact() override;
    Engine::Event<>& Interacted() override { return _interactable->Interacted(); }

    WorldInteractions::MonoInteractable& MonoInteractable() const { return *_interactable; }
    bool IsPlayerInReach() const { return _inArea; }

private:
    static constexpr float RevealDuration = 0.15f;  ///< Seconds.

    /// Until then it offers nothing and ignores the pointer.
    bool IsInitialized() const { return _interactionService != nullptr; }
    void Offer();
    void ShowHint();
    void HideHint();
    void SetOutlined(bool outlined) const;

    Engine::Template<> _hintTemplate;
    Engine::Ref<Engine::SceneObject> _hintParent;
    Engine::Ref<WorldInteractions::MonoInteractable> _interactable;
    Engine::Ref<Engine::Outline> _outline;

    Engine::Ref<Character::CharacterFactory> _characterFactory;
    InteractionService* _interactionService = nullptr;
    Settings::SettingsModel* _settings = nullptr;
    Engine::Subscription _interactionStarted;
    Engine::Ref<Engine::SceneObject> _hint;
    bool _canInteract = true;
    bool _inArea = false;
    bool _isOver = false;
};

}  // namespace Orvane::WorldInteractions
