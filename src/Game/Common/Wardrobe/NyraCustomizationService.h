#pragma once

#include "Game/Nyra/NyraFactory.h"

namespace Orvane::Hud::Views {
class NyraCustomizationView;
}

namespace Orvane::Common {

/// Runs a visit to the wardrobe: it stands Nyra and the player face to face and opens the panel.
class NyraCustomizationService {
public:
    using Callback = std::function<void()>;

    NyraCustomizationService(Cursor::ICursorService& cursorService, Character::Input::IInputService& inputService,
                             Hud::HudScreen& hudScreen, Nyra::NyraFactory& nyraFactory,
                             Character::CharacterFactory& characterFactory, Platforms::IPlatform& platform,
                             Settings::SettingsModel& settingsModel,
                             WorldInteractions::InteractionService& interactionService);

    void SetDefaultPoints(Engine::SceneObject& nyraPoint, Engine::SceneObject& playerPoint);

    /// The closet's quest has been done in this playthrough.
    bool IsEarned() const;
    /// Nothing else has the player, so closing a visit cannot free them in the middle of it.
    bool IsFreePlay() const;

    /// At the default points, and only in free play.
    void ShowCustomization();
    /// For the closet, which calls it from inside its own interaction.
    void ShowCustomization(Engine::SceneObject& nyraPoint, Engine::SceneObject& playerPoint,
                           Callback onCustomizationClosed);

private:
    Nyra::NyraBehaviour& SetupNyra(const Engine::SceneObject& nyraPoint);
    void CloseCustomization();

    Cursor::ICursorService& _cursorService;
    Character::Input::IInputService& _inputService;
    Engine::Ref<Hud::HudScreen> _hudScreen;
    Nyra::NyraFactory& _nyraFactory;
    Engine::Ref<Character::CharacterFactory> _characterFactory;
    Platforms::IPlatform& _platform;
    Settings::SettingsModel& _settingsModel;
    WorldInteractions::InteractionService& _interactionService;
    Engine::Ref<Engine::SceneObject> _defaultNyraPoint;
    Engine::Ref<Engine::SceneObject> _defaultPlayerPoint;

    Engine::Ref<Hud::Views::NyraCustomizationView> _nyraCastomizationView;
    Engine::Subscription _panelClosed;
    WorldInteractions::InteractionService::Hold _interactionsHeld;
    Nyra::NyraState _stateAfterVisit = Nyra::NyraState::FollowPlayer;
};

}  // namespace Orvane::Common
