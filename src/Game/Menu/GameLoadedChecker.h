#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Platforms/IPlatform.h"
#include "Game/Platforms/MetricaNames.h"

namespace Orvane::Menu {

/// Reports that the game has loaded, the first time in a run that its scene opens.
class GameLoadedChecker : public Engine::Component {
public:
    /// Lives in the project's scope.
    struct State {
        bool loaded = false;
    };

    void Inject(Engine::Container& container) override {
        _platform = &container.Resolve<Platforms::IPlatform>();
        _state = &container.Resolve<State>();
    }

    void Start() override {
        if (!_state->loaded) {
            _platform->SendEvent(Platforms::MetricaNames::GameLoaded);
            _state->loaded = true;
        }
    }

private:
    Platforms::IPlatform* _platform = nullptr;
    State* _state = nullptr;
};

}  // namespace Orvane::Menu
