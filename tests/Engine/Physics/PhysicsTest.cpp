/*
 * Tests casts, triggers, the character controller and rigid bodies in a walled yard whose inner
 * sides are 5 metres from the centre. LoadYard adds a walker and a test's own objects, and Walk
 * drives the controller frame by frame and returns where it ends. The limits asserted follow from
 * the sizes of the blocks and the walker's radius of about 0.3.
 */
#include "Engine/Core/Random.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Harness/Blocks.h"
#include "Harness/EngineTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

// Writes down the trigger callbacks it receives and lets a test act from inside the enter
// callback.
class Doorbell : public Component {
public:
    void OnTriggerEnter(SceneObject& other) override {
        // Noted before `onEnter` runs, so an exit caused by it cannot come first in the text.
        heard += "enter ";
        onEnter(other);
    }

    void OnTriggerStay(SceneObject& /*other*/) override { ++stays; }
    void OnTriggerExit(SceneObject& /*other*/) override { heard += "exit "; }

    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void(SceneObject&)> onEnter = [](SceneObject&) {};
    std::string heard;
    int stays = 0;
};

class PhysicsTest : public EngineTest {
protected:
    // `objects` must end with a comma when it is not empty, since the walker follows it in the
    // list.
    void LoadYard(const std::string& objects = {}) {
        LoadObjects(WalledYard() + objects +
                    R"({"name": "Walker", "layer": "Character", "components": {"CharacterController": {}}})");
    }

    /// Walks at a velocity, pressed down as by gravity.
    Vec3 Walk(Vec3 velocity, Duration time) {
        // The time is rounded to whole frames of the current `frameTime`, which some tests change.
        for (auto frames = std::lround(time.count() / frameTime); frames > 0; --frames) {
            Find<CharacterController>().Move(velocity * frameTime);
            Find<CharacterController>().Move(-WorldUp * frameTime);
            RunFrames();
        }
        return Object("Walker").Position();
    }
};

TEST_F(PhysicsTest, CastsIgnoreTriggersMaskedLayersAndWhatTheyStartInside) {
    LoadYard(Block("Crate", {-1, 0, 3}, {1, 2, 4}) +
             R"({"position": [0, 1, 1], "components": {"SphereCollider": {"isTrigger": true}}},
                {"position": [0, 1, 2], "layer": "IgnoreRaycast", "components": {"SphereCollider": {}}},)");
    auto& physics = Get<Physics>();
    const Ray ahead{{0, 1, 0}, WorldForward};

    const auto hit = physics.Raycast(ahead);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), "Crate");
    // The ray passes the trigger at z = 1 and the masked sphere at z = 2, and meets the crate's
    // face at z = 3. A sphere of radius 0.5 touches that face 0.5 earlier, at 2.5.
    EXPECT_NEAR(hit->distance, 3.0f, 0.005f);
    EXPECT_FALSE(physics.Raycast(ahead, 2.9f));
    EXPECT_NEAR(physics.SphereCast(ahead, 0.5f).value().distance, 2.5f, 0.005f);
    // A sphere this large already overlaps the whole yard at its start, so nothing is left to hit.
    EXPECT_FALSE(physics.SphereCast(ahead, 60.0f));
    EXPECT_EQ(physics.OverlapSphere({0, 1, 1}, 0.75f).size(), 2);

    // The crate now spans x from 2 to 4, clear of the ray. No frame runs in between, so the cast
    // has to see the new position at once.
    Object("Crate").SetPosition({3, 1, 3});
    EXPECT_EQ(physics.Raycast(ahead).value().collider->Object().Name(), "North");
}

TEST_F(PhysicsTest, ATriggerReportsAnExitEvenWhenItsOwnCallbackRemovesTheVisitor) {
    // Three ways for a visitor to leave during its own enter callback: moved away, switched off,
    // or destroyed.
    const std::vector<std::function<void(SceneObject&)>> departures{
        [](SceneObject& visitor) {
            visitor.SetPosition({4, 0, 0});
        },
        [](SceneObject& visitor) { visitor.SetActive(false); },
        [](SceneObject& visitor) { visitor.Destroy(); },
    };
    for (const auto& depart : departures) {
        LoadYard(R"({"name": "Mat", "position": [0, 1, 2], "components": {"BoxCollider": {"isTrigger": true}}},)");
        auto& bell = Object("Mat").AddComponent<Doorbell>();
        bell.onEnter = depart;
        RunFor(0.1s);
        Object("Walker").SetPosition({0, 0, 2});
        RunFor(0.2s);
        EXPECT_EQ(bell.heard, "enter exit ");
        // The visitor is gone before a further step could find it inside.
        EXPECT_EQ(bell.stays, 0);
    }
}

TEST_F(PhysicsTest, TheControllerSlidesAlongAWallAndRestsInTheCorner) {
    LoadYard();
    const Vec3 corner = Walk({2, 0, 4}, 4s);
    // Unhindered the walk would reach (8, 0, 16). Each wall stops its own axis at 5 less the
    // radius, while the other goes on sliding.
    EXPECT_THAT(corner, IsNear(Vec3(4.7f, 0, 4.7f), 0.04f));
    for (int frame = 0; frame < 30; ++frame) {
        // One frame at a time, still pushing into the corner: the walker must not tremble by more
        // than a millimetre.
        EXPECT_THAT(Walk({2, 0, 4}, Duration(frameTime)), IsNear(corner, 1e-3f));
    }
}

TEST_F(PhysicsTest, TheControllerClimbsALowStepButNotAHighOne) {
    // Runs at a short and a long frame, since the length of a single move must not decide which
    // step can be climbed.
    for (const float step : {1.0f / 60.0f, 0.1f}) {
        frameTime = step;
        LoadYard(Block("Low", {-1, 0, 1}, {1, 0.2f, 5}) + Block("High", {-1, 0, 3}, {1, 0.6f, 5}));
        // The walk could cover 7.8 metres. It ends on top of the low block, at y = 0.2, and 0.3
        // before the high one's face at z = 3.
        EXPECT_THAT(Walk({0, 0, 2.6f}, 3s), IsNear(Vec3(0, 0.2f, 2.7f), 0.04f));
    }
}

TEST_F(PhysicsTest, NoRunGetsTheControllerThroughAWallOrIntoFurniture) {
    LoadYard(Block("Table", {1, 0, 1}, {4.6f, 0.8f, 2}) + Block("Post", {-2, 0, -2}, {-1.95f, 3, -1.95f}));
    frameTime = 0.1f;
    Random random(7);
    for (int dash = 0; dash < 150; ++dash) {
        // At 0.1 seconds a frame, each move is 0.64 metres, far more than the post's thickness of
        // 0.05, so checking only the end of a move would miss it. Each dash starts where the last
        // one ended.
        const Vec3 end = Walk(Euler({0, random.Range(0.0f, 360.0f), 0}) * WorldForward * 6.4f, 0.8s);
        ASSERT_LT(std::max(std::abs(end.x), std::abs(end.z)), 4.71f);
        ASSERT_NEAR(end.y, 0.0f, 0.02f);
        // Limited to the Default layer so that the walker's own body is not found. The sphere is
        // slightly thinner than the walker, which lets it touch things without failing.
        ASSERT_THAT(Get<Physics>().OverlapSphere(end + WorldUp * 0.5f, 0.29f, {Layer::Default}), IsEmpty());
    }
}

TEST_F(PhysicsTest, SomeoneInADoorwayCanBeSqueezedPast) {
    LoadYard(
        Block("Left", {-5, 0, 2}, {-0.5f, 3, 2.2f}) + Block("Right", {0.5f, 0, 2}, {5, 3, 2.2f}) +
        R"({"position": [0.02, 0, 2.1], "layer": "Character", "components": {"CapsuleCollider": {"radius": 0.25}}},)");
    // The doorway is 1 metre wide and the person in it leaves about 0.25 on either side, too
    // little for the walker. Getting beyond z = 4 takes some overlap between the two.
    EXPECT_GT(Walk({0, 0, 2.6f}, 3s).z, 4.0f);
}

TEST_F(PhysicsTest, AWalkerLeansIntoSomeoneInTheWayOnlySoFarEvenAtARun) {
    LoadYard(R"({"position": [0, 0, 2], "layer": "Character", "components": {"CapsuleCollider": {"radius": 0.38}}},)");
    // The distance between the centres at which the two bodies just meet.
    const float touch = Find<CharacterController>().Radius() + 0.38f;
    float nearest = touch;
    for (int frame = 0; frame < 120; ++frame) {
        nearest = std::min(nearest, glm::length(Flat(Walk({0, 0, 6}, 1s / 60.0) - Vec3(0, 0, 2))));
    }
    // The walker may press 0.3 into the other body and no further, though it keeps running at 6
    // metres a second.
    EXPECT_NEAR(nearest, touch - 0.3f, 0.02f);
}

TEST_F(PhysicsTest, AWalkerThatSomeoneHasWalkedIntoInACornerWalksOutPastThem) {
    LoadYard(R"({"name": "Someone", "position": [4.5, 0, 4.5], "layer": "Character",
                 "components": {"CapsuleCollider": {"radius": 0.38}}},)");
    const float radius = Find<CharacterController>().Radius();
    // Puts the walker a centimetre from both walls, deep inside the other body, whose centre is
    // some 0.27 away.
    Object("Walker").SetPosition({5 - radius - 0.01f, 0, 5 - radius - 0.01f});
    RunFrames();
    EXPECT_LT(Walk({-2.6f, 0, -0.4f}, 1s).x, 3.0f);
}

TEST_F(PhysicsTest, ARigidBodyFallsIsPushedAndComesToRest) {
    LoadYard(Block("Crate", {2, 0.5f, 2}, {2.1f, 0.6f, 2.1f}));
    Object("Crate").AddComponent<RigidBody>().AddRelativeForce({50, 0, 0});
    RunFor(3s);
    // The position is the centre of the block, so a cube with sides of 0.1 lies on the ground at
    // 0.05. Its centre started at x = 2.05.
    EXPECT_NEAR(Object("Crate").Position().y, 0.05f, 0.01f);
    EXPECT_GT(Object("Crate").Position().x, 2.25f);
}

}  // namespace
}  // namespace Orvane::Tests
