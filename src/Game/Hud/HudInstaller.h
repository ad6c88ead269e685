#pragma once

#include "Game/Hud/HudScreen.h"

namespace Orvane::Hud {

/// Gives a story scene its HUD.
class HudInstaller : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("hudScreenTemplate", _hudScreenTemplate); }

    void InstallBindings(Engine::Container& container) override {
        container.RegisterInstance(Instantiate(_hudScreenTemplate));
    }

private:
    Engine::Template<HudScreen> _hudScreenTemplate;
};

}  // namespace Orvane::Hud
