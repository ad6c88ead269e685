#include "Game/Character/CharacterFactory.h"

namespace Orvane::Character {

using namespace Engine;

void CharacterFactory::Describe(Fields& fields) {
    fields.Required("template", _template);
    fields.Optional("spawnOnAwake", _spawnOnAwake);
}

void CharacterFactory::Inject(Container& container) {
    _inputService = &container.Resolve<Input::IInputService>();
    _cursorService = &container.Resolve<Common::Cursor::ICursorService>();
    _platform = &container.Resolve<Platforms::IPlatform>();
    _settingsModel = &container.Resolve<Settings::SettingsModel>();
}

void CharacterFactory::Awake() {
    if (_spawnOnAwake) {
        Spawn();
    }
}

void CharacterFactory::Spawn() {
    if (_character) {
        // Switched off now: at the end of the frame its camera would show the cursor that the new one has just hidden.
        _character->Object().SetActive(false);
        _character->Object().Destroy();
    }
    _character = Instantiate(_template, {.position = Object().Position(), .rotation = Object().Rotation()});
    _character->Initialize(*_inputService, *_cursorService, *_platform, *_settingsModel);
    Spawned.Raise(*_character);
}

}  // namespace Orvane::Character
