#pragma once

#include "Game/Nyra/NyraFactory.h"

namespace Orvane::Nyra {

/// Hides the companion for as long as its own object, a part of a cut-scene, is switched on.
class NyraTimeLineTool : public Engine::Component {
public:
    void Inject(Engine::Container& container) override { _nyraFactory = &container.Resolve<NyraFactory>(); }
    void OnEnable() override { SetNyraActive(false); }
    void OnDisable() override { SetNyraActive(true); }

private:
    void SetNyraActive(bool active) const {
        if (const auto& nyra = _nyraFactory->CurrentNyra()) {
            nyra->Object().SetActive(active);
        }
    }

    NyraFactory* _nyraFactory = nullptr;
};

}  // namespace Orvane::Nyra
