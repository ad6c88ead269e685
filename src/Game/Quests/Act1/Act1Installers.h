/*
 * Each installer takes its props from authored fields and registers them when the container is set
 * up. Single props are registered as they are, under their own type. The teleports are instead
 * hidden behind one interface, so that quests need not know how many a level has.
 */
#pragma once

// The installers that put Act 1's props into its scene's container, for the quests.

#include "Game/Quests/Act1/Act1CompositeTeleport.h"
#include "Game/Quests/Act1/Act1MapSwitcher.h"
#include "Game/Quests/Act1/Act1Teleport.h"
#include "Game/Quests/Act1/FlickeringLights.h"
#include "Game/Quests/Act1/RevealTableItems.h"

namespace Orvane::Quests {

// One template serves every single prop; the empty classes below give each kind a component type
// of its own.
template <class Prop>
class PropInstaller : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("prop", _prop); }
    // The container is given the scene's own object, not a new one, and the field is required so
    // that there is one to give.
    void InstallBindings(Engine::Container& container) override { container.RegisterInstance(*_prop); }

private:
    Engine::Ref<Prop> _prop;
};

class Act1MapSwitcherInstaller : public PropInstaller<Act1MapSwitcher> {};
class FlickeringLightsInstaller : public PropInstaller<FlickeringLights> {};
class RevealTableItemsInstaller : public PropInstaller<RevealTableItems> {};

class Act1TeleportInstaller : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("teleports", _teleports); }

    void InstallBindings(Engine::Container& container) override {
        // The composite is built when the factory runs, not here. The factory reads this
        // installer's list, so the installer must still exist then.
        container.RegisterFactory<IAct1Teleport>([this](Engine::Container&) {
            std::vector<Engine::Ref<IAct1Teleport>> teleports;
            teleports.reserve(_teleports.size());
            for (const auto& teleport : _teleports) {
                // Turns a reference to the concrete teleport into one to its interface, which is
                // what the composite takes.
                teleports.emplace_back(teleport.Get(), *teleport);
            }
            return std::make_unique<Act1CompositeTeleport>(std::move(teleports));
        });
    }

private:
    std::vector<Engine::Ref<Act1Teleport>> _teleports;
};

}  // namespace Orvane::Quests
