#pragma once

#include "Game/Nyra/NyraBehaviour.h"
#include "Game/Settings/LanguageFontsStorage.h"

namespace Orvane::Common {
class TextPrintingContainer;
}

namespace Orvane::Nyra {

/// Makes the scene's companion when she is first needed, and wires her parts to the scene's services.
class NyraFactory {
public:
    /// Either point may be missing.
    NyraFactory(Engine::Template<NyraBehaviour> nyraTemplate, Engine::Ref<NyraCookingPoint> cookingPoint,
                Character::CharacterFactory& characterFactory, Hud::HudScreen& hudScreen,
                Common::Cursor::ICursorService& cursorService,
                Engine::Ref<NyraDinnerConversationPoint> dinnerConversationPoint, Settings::SettingsModel& settings,
                Common::TextPrintingContainer& textPrintingContainer,
                WorldInteractions::InteractionService& interactionService,
                const Settings::LanguageFontsStorage& languageFontsStorage, Platforms::IPlatform& platform);

    /// Null until the first spawn.
    const Engine::Ref<NyraBehaviour>& CurrentNyra() const { return _currentNyra; }
    /// Makes a new companion every time. She starts in Idle.
    void SpawnNyra(Engine::Vec3 position, Engine::Quat rotation);
    /// Spawns her at the point only if she does not exist yet.
    NyraBehaviour& EnsureNyra(const Engine::SceneObject& point);

    Engine::Event<NyraBehaviour&> Spawned;

private:
    Engine::Template<NyraBehaviour> _template;
    Engine::Ref<NyraCookingPoint> _cookingPoint;
    Engine::Ref<Character::CharacterFactory> _characterFactory;
    Engine::Ref<Hud::HudScreen> _hudScreen;
    Common::Cursor::ICursorService& _cursorService;
    Engine::Ref<NyraDinnerConversationPoint> _dinnerConversationPoint;
    Settings::SettingsModel& _settings;
    Common::TextPrintingContainer& _textPrintingContainer;
    WorldInteractions::InteractionService& _interactionService;
    const Settings::LanguageFontsStorage& _languageFontsStorage;
    Platforms::IPlatform& _platform;
    Engine::Ref<NyraBehaviour> _currentNyra;
};

}  // namespace Orvane::Nyra
