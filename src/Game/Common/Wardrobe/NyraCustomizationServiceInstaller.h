/*
 * Registers the wardrobe service in a scene's container, naming the services it needs in the order
 * of its constructor's parameters. Where the service is present, HudInstaller passes it to the HUD
 * screen for the wardrobe button.
 */
#pragma once

#include "Game/Common/Wardrobe/NyraCustomizationService.h"
#include "Game/Hud/HudScreen.h"

namespace Orvane::Common {

/// Gives a scene its wardrobe.
class NyraCustomizationServiceInstaller : public Engine::Component {
public:
    void InstallBindings(Engine::Container& container) override {
        container.RegisterType<NyraCustomizationService, Cursor::ICursorService, Character::Input::IInputService,
                               Hud::HudScreen, Nyra::NyraFactory, Character::CharacterFactory, Platforms::IPlatform,
                               Settings::SettingsModel, WorldInteractions::InteractionService>();
    }
};

}  // namespace Orvane::Common
