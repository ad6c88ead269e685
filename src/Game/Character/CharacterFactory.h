#pragma once

#include "Game/Character/CharacterComponent.h"

namespace Orvane::Character {

/// Spawns the scene's player where it stands itself. Everything else reaches the player through it.
class CharacterFactory : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override;
    void Awake() override;

    /// Replaces the player, if there is one.
    void Spawn();
    /// Null before the first spawn.
    const Engine::Ref<CharacterComponent>& Character() const { return _character; }

    Engine::Event<CharacterComponent&> Spawned;

private:
    Engine::Template<CharacterComponent> _template;
    bool _spawnOnAwake = true;

    Input::IInputService* _inputService = nullptr;
    Common::Cursor::ICursorService* _cursorService = nullptr;
    const Platforms::IPlatform* _platform = nullptr;
    Settings::SettingsModel* _settingsModel = nullptr;
    Engine::Ref<CharacterComponent> _character;
};

}  // namespace Orvane::Character
