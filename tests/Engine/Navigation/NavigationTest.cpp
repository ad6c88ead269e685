/*
 * Walks a NavigationAgent about a walled yard and queries the mesh it walks on. SetUp loads the
 * yard with two obstacles and a walker at the origin; tests that need another scene load it and
 * find the agent again. The mesh is built while frames run, so paths and mesh queries need frames
 * to pass first.
 */
#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/Physics.h"
#include "Harness/Blocks.h"
#include "Harness/EngineTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

class NavigationTest : public EngineTest {
protected:
    void SetUp() override {
        // The partition runs from the yard's side at x = -5 to x = 3, which leaves a way round
        // only at its right end.
        LoadObjects(WalledYard() + Block("Partition", {-5, 0, 1}, {3, 3, 1.2f}) +
                    Block("Wardrobe", {-4, 0, -4}, {-2, 2, -2}) +
                    R"({"name": "Walker", "components": {"NavigationSurface": {}, "NavigationAgent": {}}})");
        agent = Find<NavigationAgent>();
    }

    /// Fails if it brushes against anything on the way.
    Vec3 WalkTo(Vec3 destination) {
        agent->SetDestination(destination);
        // The condition is checked as the frames go by, so a brush against an obstacle fails on
        // the way and not just at the end. Zero distance counts as arrival only once the path is
        // no longer pending.
        EXPECT_TRUE(RunUntil([&] {
            EXPECT_THAT(Get<Physics>().OverlapSphere(agent->Object().Position() + WorldUp, 0.15f), IsEmpty());
            return !agent->IsPathPending() && agent->RemainingDistance() == 0.0f;
        }));
        return agent->Object().Position();
    }

    Ref<NavigationAgent> agent;
};

TEST_F(NavigationTest, WalksRoundAWallOntoThePointAndAsNearAsItCanToAnUnreachableOne) {
    EXPECT_THAT(WalkTo({-3, 0, 3}), IsNear(Vec3(-3, 0, 3), 0.01f));
    // The point lies inside the wardrobe. Its side at x = -2 is nearest, 0.5 away, so the walk
    // ends a little outside it at x = -1.7.
    EXPECT_THAT(WalkTo({-2.5f, 0, -3}), IsNear(Vec3(-1.7f, 0, -3), 0.1f));
}

TEST_F(NavigationTest, StandsWhileStoppedAndFindsItsWayAnewWhenItIsMoved) {
    agent->SetStopped(true);
    agent->SetDestination({0, 0, -3});
    RunFor(1s);
    // A stopped agent still finds its path, and the whole 3 metres remain.
    EXPECT_NEAR(agent->RemainingDistance(), 3.0f, 0.01f);

    agent->Object().SetPosition({0, 0, 3});
    RunFrames();
    // The target is 6 metres away in a straight line, but the partition is now between, and the
    // way round its end at x = 3 is more than 8.
    EXPECT_GT(agent->RemainingDistance(), 8.0f);
}

TEST_F(NavigationTest, WaitsInTheFrameInWhichTheMeshIsBuiltAndFindsItsWayInTheNext) {
    // A new scene builds its mesh afresh.
    LoadObjects(WalledYard() + R"({"name": "Walker", "components": {"NavigationSurface": {}, "NavigationAgent": {}}})");
    agent = Find<NavigationAgent>();
    agent->SetDestination({0, 0, -3});

    RunFrames();
    EXPECT_TRUE(agent->IsPathPending());
    RunFrames();
    EXPECT_FALSE(agent->IsPathPending());
    EXPECT_NEAR(agent->RemainingDistance(), 3.0f, 0.01f);
}

TEST_F(NavigationTest, TellsHowFarAStraightWalkGetsAndHowFarTheEdgeIs) {
    RunFrames(2);
    const NavMesh& mesh = *Get<Navigation>().Mesh();
    // The partition's side, less the mesh's girth, lies halfway to the far point.
    EXPECT_NEAR(mesh.StraightWalk({0, 0, 0}, {0, 0, 1.5f}), 0.5f, 0.05f);
    // The result is the fraction of the way that is clear: 1 means the far point is reached.
    EXPECT_EQ(mesh.StraightWalk({0, 0, 0}, {0, 0, -3}), 1.0f);
    // The partition is 1 metre away and the mesh ends about 0.25 before it. With a limit of 0.5,
    // as below, the limit itself is returned.
    EXPECT_NEAR(mesh.DistanceToEdge({0, 0, 0}, 2.0f), 0.75f, 0.05f);
    EXPECT_EQ(mesh.DistanceToEdge({0, 0, 0}, 0.5f), 0.5f);
    // Nothing stands between the points, so the path is just its two ends.
    EXPECT_THAT(mesh.FindPath({0, 0, 0}, {1, 0, -3}), testing::SizeIs(2));
}

TEST_F(NavigationTest, WalksRoundAFillThatCastsWithoutAMaskPassThrough) {
    LoadObjects(WalledYard() +
                R"({"name": "Fill", "layer": "IgnoreRaycast", "position": [0, 1, 0],
                    "components": {"BoxCollider": {"size": [8, 2, 0.4]}}},
                   {"name": "Walker", "position": [0, 0, -3],
                    "components": {"NavigationSurface": {}, "NavigationAgent": {}}})");
    agent = Find<NavigationAgent>();
    // The ray runs from z = -3 to z = 1, straight through the fill at z = 0, and reports nothing.
    // The walk is still expected to go round.
    EXPECT_FALSE(Get<Physics>().Raycast({{0, 1, -3}, WorldForward}, 4.0f));
    EXPECT_THAT(WalkTo({0, 0, 3}), IsNear(Vec3(0, 0, 3), 0.01f));
}

TEST_F(NavigationTest, AMeshThatCannotBeBuiltFailsTheFrameThatWaitsForIt) {
    // There is no yard here, so the surface finds no ground. The first frame passes, and the error
    // comes out of the second.
    LoadObjects(R"({"name": "Walker", "components": {"NavigationSurface": {}, "NavigationAgent": {}}})");
    RunFrames();
    EXPECT_THROW(RunFrames(), ContentError);
}

}  // namespace
}  // namespace Orvane::Tests
