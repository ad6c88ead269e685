/*
 * Creates the HUD screen from its template, registers it, and hands it the wardrobe service if the
 * scene has one.
 */
#pragma once

#include "Game/Common/Wardrobe/NyraCustomizationService.h"
#include "Game/Hud/HudScreen.h"

namespace Orvane::Hud {

/// Gives a story scene its HUD.
class HudInstaller : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("hudScreenTemplate", _hudScreenTemplate); }

    void InstallBindings(Engine::Container& container) override {
        container.RegisterInstance(Instantiate(_hudScreenTemplate));
        container.OnBuilt([](Engine::Container& built) {
            // Asked only once the container is built, so it does not matter which installer ran
            // first.
            if (built.Has<Common::NyraCustomizationService>()) {
                built.Resolve<HudScreen>().AddWardrobeButton(built.Resolve<Common::NyraCustomizationService>());
            }
        });
    }

private:
    Engine::Template<HudScreen> _hudScreenTemplate;
};

}  // namespace Orvane::Hud
