#pragma once

#include "playtest/Hands.h"
#include "playtest/Reach.h"

namespace Orvane::Playtest {

/// Gets the player about by input alone. Each call plays a frame or a few, and returns true once the thing is done;
/// in between the caller may do whatever else has come up.
class Walker {
public:
    Walker(Session& session, Hands& hands) : _session(session), _hands(hands) {}

    bool WalkTo(Engine::Vec3 destination);
    bool LookAt(Engine::Vec3 point);
    /// Walks up to it, looks at it and clicks it.
    bool Use(WorldInteractions::InteractiveObject& target);

    Character::CharacterComponent& Player() const;

private:
    const Engine::NavMesh& Floor();
    /// Degrees right and up from where the player is looking.
    Engine::Vec2 Bearing(Engine::Vec3 point) const;
    void TurnBy(Engine::Vec2 bearing);
    void ChoosePlace(WorldInteractions::InteractiveObject& target);
    /// Whether it is within reach and in plain view from where the player stands, no nearer than a place to use it
    /// from.
    bool CanUseFromHere(const WorldInteractions::InteractiveObject& target) const;
    /// Jumps and sidesteps when walking has got nowhere for a while.
    void WriggleIfStuck();

    Session& _session;
    Hands& _hands;

    std::unique_ptr<Engine::NavMesh> _floor;
    Engine::Ref<Character::CharacterComponent> _mappedFor;
    int _mappedVariant = 0;

    Engine::Ref<WorldInteractions::InteractiveObject> _target;
    Engine::Vec3 _place = Engine::Zero;
    Engine::Vec3 _lastProgress = Engine::Zero;
    float _secondsWithoutProgress = 0.0f;
    bool _isAtPlace = false;
};

}  // namespace Orvane::Playtest
