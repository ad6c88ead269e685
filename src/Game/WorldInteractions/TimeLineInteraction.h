/*
 * Declares an interaction whose length is set by a timeline: it runs from Interact until the
 * director reports that it has stopped. Everything it needs besides the timeline arrives through
 * Initialize, which Inject has the container call.
 */
#pragma once

#include "Engine/Animation/TimelineDirector.h"
#include "Game/Character/CharacterFactory.h"
#include "Game/WorldInteractions/InteractionService.h"
#include "Game/WorldInteractions/MonoInteractable.h"

namespace Orvane::Hud {
class HudScreen;
}

namespace Orvane::WorldInteractions {

/// Plays a cut-scene, with the quest panel, the pause button and the touch controls out of the way.
class TimeLineInteraction : public MonoInteractable {
public:
    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override;
    void Initialize(Character::CharacterFactory& characterFactory, Hud::HudScreen& hudScreen,
                    InteractionService& interactionService, Character::Input::IInputService& inputService);

    bool IsInteracting() const override { return _isInteracting; }
    void Interact() override;

private:
    void HandleTimelineStopped();
    void SetHudWidgetsShown(bool shown) const;

    Engine::Ref<Engine::TimelineDirector> _timeline;
    // Read both when playback starts and when it stops, so it must not change in between, or the
    // lock and unlock would not match.
    bool _lockCharacterMovement = true;

    Engine::Ref<Character::CharacterFactory> _characterFactory;
    Engine::Ref<Hud::HudScreen> _hudScreen;
    InteractionService* _interactionService = nullptr;
    Character::Input::IInputService* _inputService = nullptr;
    // Holds the subscriptions to the timeline and to the HUD, so that one Reset drops both.
    Engine::Subscriptions _whilePlaying;
    bool _isInteracting = false;
};

}  // namespace Orvane::WorldInteractions
