#include "Harness/StoryTest.h"
#include "playtest/Walker.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

/// The playtest's own legs, on which the story and monkey runs get anywhere.
struct Legs {
    explicit Legs(Application& application) : session(application, {}), hands(session), walker(session, hands) {}

    Playtest::Session session;
    Playtest::Hands hands;
    Playtest::Walker walker;
};

using WalkerTest = StoryTest;

TEST_F(WalkerTest, UsesAThingFromWhereThePlayerAlreadyStandsInReachAndInView) {
    // The player is squeezed between a wall and a low crate, beyond which a vase stands: too close to either for any
    // of the places that the walker would choose to use the vase from, but in reach of it and in view.
    LoadYardWithHud(Block("Stand", {-0.2f, 0, 1}, {0.2f, 1, 1.4f}) + Block("Crate", {-0.5f, 0, 1.6f}, {0.5f, 0.5f, 2}) +
                    Block("Wall", {-2, 0, 2.62f}, {2, 2, 2.8f}) +
                    R"({"name": "Vase", "template": "mixins/usable.json", "position": [0, 1.15, 1.2],
                        "components": {"InteractiveObject": {"hintParent": "."}, "NoneInteraction": {}},
                        "children": [{"components": {"BoxCollider": {"size": [0.2, 0.3, 0.2]}}}]})");
    const Vec3 start{0, 0, 2.31f};
    MovePlayerTo(start);
    Legs legs(App());
    const double deadline = legs.session.Now() + 5.0;
    while (!legs.walker.Use(Find<WorldInteractions::InteractiveObject>("Vase"))) {
        ASSERT_LT(legs.session.Now(), deadline);
    }
    EXPECT_LT(glm::distance(Flat(PlayerPosition()), start), 0.05f);
}

TEST_F(WalkerTest, JumpsWhenWalkingGetsNowhereOnEitherPlatform) {
    for (const bool isPhone : {false, true}) {
        Quit();
        options.isPhone = isPhone;
        // Its map of the floor takes doors to be open, so it keeps walking into this one.
        LoadYard(R"({"name": "Gate", "layer": "Movable", "position": [0, 1, 1],
                     "components": {"BoxCollider": {"size": [10, 2, 0.1]}}})");
        Legs legs(App());
        float highest = 0.0f;
        const Subscription watch =
            legs.session.Stepped.Subscribe([&] { highest = std::max(highest, PlayerPosition().y); });
        for (const double end = legs.session.Now() + 4.0; legs.session.Now() < end;) {
            std::ignore = legs.walker.WalkTo({0, 0, 3});
        }
        EXPECT_GT(highest, 0.3f) << (isPhone ? "phone" : "desktop");
    }
}

TEST_F(WalkerTest, AThumbPutDownToLookUsesNothingOnAPhone) {
    options.isPhone = true;
    // Since a touch anywhere also reaches the world, the look area's middle covers this board.
    LoadYardWithHud(R"({"name": "Board", "template": "mixins/usable.json", "position": [0.5, 1.6, 0.8],
                        "components": {"InteractiveObject": {"hintParent": "."}, "NoneInteraction": {}},
                        "children": [{"components": {"BoxCollider": {"size": [0.3, 0.3, 0.1]}}}]})");
    int uses = 0;
    const Subscription used =
        Find<WorldInteractions::InteractiveObject>("Board").Interacted().Subscribe([&] { ++uses; });
    Legs legs(App());
    for (int frame = 0; frame < 20; ++frame) {
        legs.hands.Turn({frame % 2 == 0 ? 1.0f : -1.0f, 0.0f});
        legs.session.Step();
        legs.hands.Rest();
    }
    EXPECT_EQ(uses, 0);
}

}  // namespace
}  // namespace Orvane::Tests
