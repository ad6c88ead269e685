/*
 * Drives a player through, away from and against a hinged door in a freshly loaded yard, and reads
 * the outcome from the player's position and the door's turn from its unrotated pose.
 */
#include "Game/Common/Doors/Door.h"
#include "Harness/GameTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

class DoorTest : public GameTest {
protected:
    /// A wall across the yard at z = 3 with a door that opens away from the player.
    void LoadDoor() {
        LoadYard(Block("Left", {-5, 0, 2.95f}, {-0.5f, 3, 3.05f}) + Block("Right", {0.5f, 0, 2.95f}, {5, 3, 3.05f}) +
                 R"({"name": "Door", "position": [0.5, 0, 3], "layer": "Movable",
                     "components": {"Door": {}, "BoxCollider": {"center": [-0.5, 1, 0], "size": [1, 2, 0.04]}}})");
    }

    float OpenAngle() { return Angle(Object("Door").Rotation(), NoRotation); }
};

TEST_F(DoorTest, OpensAheadOfThePlayerAndShutsBehind) {
    LoadDoor();
    RunFor(1s);
    EXPECT_EQ(OpenAngle(), 0.0f);
    Hold(Key::W, 2.5s);
    EXPECT_GT(PlayerPosition().z, 4.0f);
    EXPECT_NEAR(OpenAngle(), 90.0f, 0.1f);

    MovePlayerTo(Zero);
    RunFor(0.4s);
    // Back in the doorway after 0.4 s, the player must find the door fully open 0.6 s later,
    // however far it had begun to shut.
    MovePlayerTo({0, 0, 3});
    RunFor(0.6s);
    EXPECT_NEAR(OpenAngle(), 90.0f, 0.1f);

    MovePlayerTo(Zero);
    RunFor(2s);
    EXPECT_NEAR(OpenAngle(), 0.0f, 0.1f);
}

TEST_F(DoorTest, ALockedDoorHoldsAgainstRunningAndJumpingAndOpensAtOnceWhenUnlocked) {
    // The longer step carries the runner further in each frame, which makes a thin door easier to
    // pass through.
    for (const float step : {1.0f / 60.0f, 0.1f}) {
        frameTime = step;
        LoadDoor();
        Find<Common::Door>().SetLocked(true);
        Submit(KeyEvent{Key::LeftShift, true});
        for (int jump = 0; jump < 5; ++jump) {
            Submit(KeyEvent{Key::W, true});
            Press(Key::Space);
            Hold(Key::W, 0.8s);
        }
        // The door's near face lies at 3 - 0.02 = 2.98, so 2.67 puts the player still in front of
        // it.
        EXPECT_NEAR(PlayerPosition().z, 2.67f, 0.03f);

        Find<Common::Door>().SetLocked(false);
        RunFor(0.9s);
        EXPECT_NEAR(OpenAngle(), 90.0f, 0.1f);
    }
}

}  // namespace
}  // namespace Orvane::Tests
