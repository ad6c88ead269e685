#pragma once

#include "Game/Character/CharacterFactory.h"
#include "Game/Common/Ads/AdAvailabilityService.h"
#include "Game/WorldInteractions/IInteractable.h"
#include "Game/WorldInteractions/InteractionService.h"

namespace Orvane::WorldInteractions::ClickDetection {

/// Passes taps and clicks on to the interactable that they hit, and tells interactables when they are pointed at.
class ClickHandler : public Engine::Component {
public:
    void Inject(Engine::Container& container) override;
    void Start() override;
    void Update() override;

private:
    /// Metres. The cast skips whatever the sphere starts out touching, so it finds only what is farther off than this.
    static constexpr float MobileDetectionRadius = 60.0f;

    void TryInteract(Engine::Vec2 screenPosition) const;
    void UpdateHover();
    Engine::Ref<IInteractable> FindHovered() const;

    Engine::Ref<Character::CharacterFactory> _characterFactory;
    const Platforms::IPlatform* _platform = nullptr;
    const InteractionService* _interactionService = nullptr;
    const Common::AdAvailabilityService* _ads = nullptr;

    Engine::Ref<Character::CharacterComponent> _character;
    Engine::Ref<IInteractable> _currentInteractable;
    Engine::Subscription _spawned;
};

}  // namespace Orvane::WorldInteractions::ClickDetection
