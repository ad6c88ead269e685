/*
 * Adds the player's component types, with both the desktop and the mobile input, to the given
 * registry in one variadic call.
 */
#include "Game/Character/CharacterInstaller.h"
#include "Game/Character/CharacterTimeLineTool.h"
#include "Game/Components.h"

namespace Orvane {

void RegisterCharacterComponents(Engine::ComponentRegistry& registry) {
    using namespace Character;
    registry.Add<CharacterComponent, CharacterFactory, CharacterInstaller, CharacterMovement, CharacterTimeLineTool,
                 FirstPersonCamera, Input::DesktopInput, Input::MobileInput>();
}

}  // namespace Orvane
