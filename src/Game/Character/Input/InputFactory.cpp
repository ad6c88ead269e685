/*
 * Picks the control scheme by platform: both templates must be authored, but Create instantiates
 * just one of them, in the world that the container resolves.
 */
#include "Game/Character/Input/InputFactory.h"

#include "Game/Platforms/IPlatform.h"

namespace Orvane::Character::Input {

void InputFactory::Describe(Engine::Fields& fields) {
    fields.Required("mobileTemplate", _mobileTemplate);
    fields.Required("desktopTemplate", _desktopTemplate);
}

// Nothing is cached here: each call instantiates another input.
IInputService& InputFactory::Create(Engine::Container& container) const {
    auto& world = container.Resolve<Engine::World>();
    if (container.Resolve<Platforms::IPlatform>().IsDesktop()) {
        return world.Instantiate(_desktopTemplate);
    }
    return world.Instantiate(_mobileTemplate);
}

}  // namespace Orvane::Character::Input
