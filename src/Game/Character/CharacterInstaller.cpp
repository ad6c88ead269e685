/*
 * Binds the input service and the scene's CharacterFactory for injection. Validate settles which
 * factory that is, so it has to run before InstallBindings dereferences the reference.
 */
#include "Game/Character/CharacterInstaller.h"

#include "Engine/Core/Log.h"

namespace Orvane::Character {

using namespace Engine;

void CharacterInstaller::Describe(Fields& fields) {
    fields.Required("inputFactory", _inputFactory);
    fields.Optional("characterFactory", _characterFactory);
}

void CharacterInstaller::Validate() {
    const auto factories = GetWorld().FindAll<CharacterFactory>(Inactive::Include);
    if (factories.empty()) {
        throw ContentError("the scene has no CharacterFactory");
    }
    // Several factories are tolerated: the authored one is used, or else the first found.
    if (factories.size() > 1) {
        Log::Warning("More than one instance of CharacterFactory found.");
    }
    if (!_characterFactory) {
        _characterFactory = factories.front();
    }
}

void CharacterInstaller::InstallBindings(Container& container) {
    // The lambda captures this, so the installer must still exist whenever the binding is
    // resolved.
    container.RegisterFactory<Input::IInputService>(
        [this](Container& requester) -> Input::IInputService& { return _inputFactory.Create(requester); });
    container.RegisterInstance(*_characterFactory);
}

}  // namespace Orvane::Character
