/*
 * Couples an object's usable flag with a quest's subscription to it, so that both are switched
 * together.
 */
#pragma once

#include "Game/WorldInteractions/InteractiveObject.h"

namespace Orvane::Quests::Types {

/// An object that a quest waits for the player to use.
class QuestTarget {
public:
    // Holds no object yet; assign a real target before calling Handle, Arm or Disarm.
    QuestTarget() = default;
    explicit QuestTarget(WorldInteractions::InteractiveObject& object) : _object(object) {}

    WorldInteractions::InteractiveObject& Handle() const { return *_object; }

    void Arm(std::function<void()> onUsed) {
        _object->SetCanInteract(true);
        _used = _object->Interacted().Subscribe(std::move(onUsed));
    }

    void Disarm() {
        _used.Reset();
        _object->SetCanInteract(false);
    }

private:
    Engine::Ref<WorldInteractions::InteractiveObject> _object;
    Engine::Subscription _used;
};

}  // namespace Orvane::Quests::Types
