/*
 * Turns the player's entry into the trigger volume into the Triggered event, ignoring other
 * objects, and switches one effect object on or off on request; it keeps no record of earlier
 * entries.
 */
#pragma once

#include "Game/Character/CharacterComponent.h"
#include "Game/Quests/Act1/IAct1Teleport.h"

namespace Orvane::Quests {

/// Its object carries the trigger volume.
class Act1Teleport : public Engine::Component, public IAct1Teleport {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("vfx", _vfx); }
    void SetActiveVfx(bool active) override { _vfx->SetActive(active); }

    void OnTriggerEnter(Engine::SceneObject& other) override {
        if (Character::CharacterComponent::IsPlayer(other)) {
            Triggered.Raise();
        }
    }

private:
    Engine::Ref<Engine::SceneObject> _vfx;
};

}  // namespace Orvane::Quests
