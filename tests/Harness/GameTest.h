#pragma once

#include "Game/Character/CharacterFactory.h"
#include "Game/Game.h"
#include "Harness/Blocks.h"
#include "Harness/EngineTest.h"

namespace Orvane::Tests {

/// An application with the game's components and its project scope, before any scene.
class GameTest : public EngineTest {
protected:
    void SetUpApplication(Engine::Application& application) override { InstallGame(application); }

    /// A walled yard with the shipped player at the origin, looking along +Z, and these objects after it.
    void LoadYard(const std::string& objects = {}) {
        LoadObjects(WalledYard() + R"({"name": "PlayerStart", "template": "mixins/player_start.json"})" +
                    (objects.empty() ? "" : ",") + objects);
        RunFrames(2);
    }

    Character::CharacterComponent& Player() { return *Get<Character::CharacterFactory>().Character(); }
    Engine::Vec3 PlayerPosition() { return Player().Object().Position(); }

    /// Gives the triggers time to notice.
    void MovePlayerTo(Engine::Vec3 position) {
        Player().Object().SetPosition(position);
        RunFrames(3);
    }

    void Hold(Engine::Key key, Duration time) {
        Submit(Engine::KeyEvent{key, true});
        RunFor(time);
        Submit(Engine::KeyEvent{key, false});
    }
};

}  // namespace Orvane::Tests
