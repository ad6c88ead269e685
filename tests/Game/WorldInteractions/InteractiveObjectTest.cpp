/*
 * Checks when a usable object offers itself to the player: within reach, armed, looked at, and
 * with no interaction running or held back. Most tests load a vase out of reach, move the player
 * up to it, and then read three signs: the outline, the hint and whether a click is answered.
 * InteractionService is the state shared between object and test; starting, ending or holding
 * interactions there changes what the vase offers. Outline and hint follow over the next frames,
 * so tests run a few before looking.
 */
#include "Engine/Rendering/Outline.h"
#include "Game/WorldInteractions/InteractiveObject.h"
#include "Harness/GameTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using namespace WorldInteractions;

class InteractiveObjectTest : public GameTest {
protected:
    /// A vase straight ahead at eye height, out of reach.
    void LoadVase() {
        LoadYard(R"({"name": "Vase", "template": "mixins/usable.json", "position": [0, 1.6, 4],
                     "components": {"InteractiveObject": {"hintParent": "."}, "NoneInteraction": {}},
                     "children": [{"components": {"BoxCollider": {"size": [0.3, 0.3, 0.3]}}}]})");
        // Assigning replaces the subscription to an earlier vase, so after a reload uses follows
        // the current one.
        used = Find<InteractiveObject>().Interacted().Subscribe([this] { ++uses; });
    }

    // Exactly one use counts as working, so an object that answered both the press and the release
    // would fail too.
    bool ClickWorks() {
        uses = 0;
        ClickAt(Get<Screen>().Center());
        return uses == 1;
    }

    bool HasHint() { return GetWorld().FindObject("Hint") != nullptr; }

    // One metre short of the vase, which stands at z = 4.
    const Vec3 inReach{0, 0, 3};
    Subscription used;
    int uses = 0;
};

TEST_F(InteractiveObjectTest, AnswersAClickOrATapOnlyInReachAndWhileArmed) {
    for (const bool phone : {false, true}) {
        // The application gets its options when App() makes it, so the old one has to go before a
        // change of platform can take effect.
        Quit();
        options.isPhone = phone;
        LoadVase();
        EXPECT_FALSE(ClickWorks());
        MovePlayerTo(inReach);
        EXPECT_TRUE(Find<Outline>().IsEnabled());
        EXPECT_TRUE(ClickWorks());
        Find<InteractiveObject>().SetCanInteract(false);
        EXPECT_FALSE(ClickWorks());
    }
}

TEST_F(InteractiveObjectTest, TheHintComesWithArmingFacesThePlayerAndGoesWithThem) {
    LoadVase();
    Find<InteractiveObject>().SetCanInteract(false);
    MovePlayerTo(inReach);
    EXPECT_FALSE(HasHint());

    Find<InteractiveObject>().SetCanInteract(true);
    RunFor(0.3s);
    // The player stands at z = 3 and the hint belongs to the vase at z = 4, so facing the player
    // means pointing against the world's forward axis.
    EXPECT_THAT(Object("Hint").Forward(), IsNear(-WorldForward, 0.02f));
    EXPECT_EQ(Object("Hint").LocalScale(), One);

    MovePlayerTo(Zero);
    RunFor(0.3s);
    EXPECT_FALSE(HasHint());
    EXPECT_FALSE(Find<Outline>().IsEnabled());
}

TEST_F(InteractiveObjectTest, NothingIsOfferedWhileAnInteractionRunsOrTheyAreHeld) {
    LoadVase();
    MovePlayerTo(inReach);
    auto& service = Get<InteractionService>();
    int starts = 0;
    int ends = 0;
    Subscriptions counting;
    counting += service.InteractionStarted.Subscribe([&] { ++starts; });
    counting += service.InteractionEnded.Subscribe([&] { ++ends; });
    service.StartInteraction();
    // Taken while the interaction is still running, so there is no idle moment in between: the
    // first start is announced, and the end, start and end that follow are not. From then on the
    // hold alone keeps the vase from offering itself.
    InteractionService::Hold hold = service.HoldInteractions();
    service.EndInteraction();
    // Still busy, so neither a new start nor that end is news.
    service.StartInteraction();
    service.EndInteraction();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 0);
    RunFor(0.3s);
    EXPECT_FALSE(HasHint());
    EXPECT_FALSE(ClickWorks());

    hold.Release();
    RunFor(0.1s);
    EXPECT_TRUE(HasHint());
    EXPECT_TRUE(ClickWorks());
}

TEST_F(InteractiveObjectTest, LookingAwayDuringAnInteractionLeavesTheObjectUnlitAfterIt) {
    for (const bool phone : {false, true}) {
        Quit();
        options.isPhone = phone;
        LoadYard(R"({"name": "Sign", "template": "templates/hud/world_text.json", "position": [0, 3, 6]},
            {"name": "Note", "template": "mixins/usable.json", "position": [0, 1.6, 4],
             "components": {"InteractiveObject": {"hintParent": "."}, "GameWorldTextPrinting":
                 {"textToPrint": {"table": "Dialogue", "key": "LastCut"}, "textToPrintView": "Sign"}},
             "children": [{"components": {"BoxCollider": {"size": [0.3, 0.3, 0.3]}}}]})");
        MovePlayerTo(inReach);
        ClickAt(Get<Screen>().Center());
        auto& service = Get<InteractionService>();
        ASSERT_TRUE(service.IsInteracting());

        // A quarter turn while the text runs takes the note out of the centre of the view. The
        // outline must not come back when the interaction ends, but has to within two frames of
        // turning back.
        Player().Object().SetRotation(Euler({0, 90, 0}));
        ASSERT_TRUE(RunUntil([&] { return !service.IsInteracting(); }));
        RunFor(0.3s);
        EXPECT_FALSE(Find<Outline>().IsEnabled());

        Player().Object().SetRotation(NoRotation);
        RunFrames(2);
        EXPECT_TRUE(Find<Outline>().IsEnabled());
    }
}

TEST_F(InteractiveObjectTest, AnInteractionThatDiesWithItsSceneEnds) {
    LoadVase();
    // Nothing here calls EndInteraction. Loading the scene again has to free the service, or the
    // new vase would refuse the click.
    Get<InteractionService>().StartInteraction();
    LoadVase();
    MovePlayerTo(inReach);
    EXPECT_TRUE(ClickWorks());
}

TEST_F(InteractiveObjectTest, OneMadeAtRunTimeThatNobodyInitialisesSaysSoAndStaysPassive) {
    WriteAsset("templates/vase.json", R"({"template": "mixins/usable.json",
                                          "components": {"InteractiveObject": {"hintParent": "."}, "NoneInteraction": {}},
                                          "children": [{"components": {"BoxCollider": {"size": [0.3, 0.3, 0.3]}}}]})");
    LoadYard();
    // Made directly, with no initialising call after it. It stands where LoadVase puts its vase,
    // so distance cannot be the reason that it stays passive.
    auto& vase =
        GetWorld().Instantiate(Template<InteractiveObject>{"templates/vase.json"}, {.position = Vec3(0, 1.6f, 4)});
    used = vase.Interacted().Subscribe([this] { ++uses; });
    MovePlayerTo(inReach);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("vase: this InteractiveObject was never initialised")));
    EXPECT_FALSE(ClickWorks());
    EXPECT_FALSE(HasHint());
    EXPECT_FALSE(Find<Outline>().IsEnabled());
}

}  // namespace
}  // namespace Orvane::Tests
