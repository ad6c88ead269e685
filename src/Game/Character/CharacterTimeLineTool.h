#pragma once

#include "Game/Character/CharacterFactory.h"

namespace Orvane::Character {

/// Hides the player for as long as its own object, a cut-scene's rig, is switched on.
class CharacterTimeLineTool : public Engine::Component {
public:
    void Inject(Engine::Container& container) override { _characterFactory = container.Resolve<CharacterFactory>(); }
    void OnEnable() override { SetPlayerActive(false); }
    void OnDisable() override { SetPlayerActive(true); }

private:
    void SetPlayerActive(bool active) const {
        if (const auto& player = _characterFactory->Character()) {
            player->Object().SetActive(active);
        }
    }

    Engine::Ref<CharacterFactory> _characterFactory;
};

}  // namespace Orvane::Character
