/*
 * Drives the squash-cutting interaction with real input events, once by mouse and once by touch.
 * SetUp loads the game scene at the cooking quest and starts the board. The tests then wait until
 * it takes swipes, send strokes aimed at points in the world, and read the pieces, the quest and
 * the player's state. The wait comes first because SwipeAt aims through the main camera as it
 * stands at that moment.
 */
#include "Engine/Rendering/Camera.h"
#include "Game/Quests/MainGameQuestService.h"
#include "Game/WorldInteractions/CookingInteraction.h"
#include "Harness/HudTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using WorldInteractions::CookingInteraction;

/// In the house, at the board, on desktop and on a phone.
class CookingTest : public HudTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // App() hands options to the application when it makes one, so the platform is picked
        // before the first service is asked for.
        options.isPhone = GetParam();
        Get<Platforms::IPlatform>().SetString("last_quest", "Cooking");
        LoadScene("GameScene");
        RunFrames(2);
        ASSERT_TRUE(RunUntil([this] { return !Player().Movement().IsMovementLocked(); }));
        board = Find<CookingInteraction>();
        board->Interact();
    }

    void WaitForTheCamera() {
        ASSERT_TRUE(RunUntil([this] { return board->TakesSwipes(); }, 1s));
    }

    /// Down the whole screen, over the point of the squash's top that is this many metres right of its middle.
    void SwipeAt(float offset) {
        const Vec3 point = Object("CutPoint").Position() + Vec3(offset, 0.05f, 0.0f);
        const float x = Camera::Main(GetWorld())->WorldToScreenPoint(point)->x;
        const Vec2 from(x, static_cast<float>(Get<Screen>().Size().y) - 5.0f);
        const Vec2 to(x, 5.0f);
        // A stroke is just two samples, a press at the top and a release at the bottom, each with
        // its own frame; the cut has to come from the line between them.
        for (const bool down : {true, false}) {
            if (options.isPhone) {
                Submit(Touch{0, down ? TouchPhase::Began : TouchPhase::Ended, down ? from : to});
            } else {
                Submit(MouseMoveEvent{down ? from : to});
                Submit(MouseButtonEvent{down});
            }
            RunFrames();
        }
    }

    std::string CurrentQuest() { return Get<Quests::BaseQuestService>().CurrentQuestId(); }

    Ref<CookingInteraction> board;
};

TEST_P(CookingTest, ALongSwipeCutsWhereItCrossesTheSquash) {
    WaitForTheCamera();
    SwipeAt(0.2f);
    ClickAt(Get<Screen>().Center());
    // The swipe at 0.2 m passes beside the squash and the click has no length, so one piece is
    // left, yet two slice sounds have started.
    EXPECT_EQ(board->AllPieces().size(), 1U);
    EXPECT_EQ(TimesPlayed("slice"), 2);

    SwipeAt(0.06f);
    ASSERT_EQ(board->AllPieces().size(), 2U);
    const auto boxOf = [](const auto& piece) { return piece->template GetComponent<Collider>()->LocalBounds(); };
    // No order of the pieces is assumed: the greater of the two left edges belongs to the right
    // piece.
    const float rightStart = std::max(boxOf(board->AllPieces()[0]).min.x, boxOf(board->AllPieces()[1]).min.x);
    // The cut leans along the line of sight, so the right piece begins at the top.
    EXPECT_NEAR(rightStart, 0.06f, 0.006f);

    RunFor(2s);
    for (const auto& piece : board->AllPieces()) {
        EXPECT_THAT(piece->Position(), IsNear(Object("CutPoint").Position(), 0.1f));
    }
}

TEST_P(CookingTest, FivePiecesGiveThePlayerBackAndMoveTheStoryOn) {
    const Vec3 eye = Player().FirstPersonCamera().Object().Position();
    WaitForTheCamera();
    // Each stroke splits one piece, so four make five: 0.08 and -0.08 take off the ends, 0.03 and
    // -0.03 divide the middle.
    for (const float offset : {0.08f, -0.08f, 0.03f, -0.03f}) {
        EXPECT_TRUE(board->TakesSwipes());
        SwipeAt(offset);
        RunFor(0.3s);
    }
    EXPECT_FALSE(Get<WorldInteractions::InteractionService>().IsInteracting());
    // The player is released first; the quest changes within the next half second.
    EXPECT_EQ(CurrentQuest(), "Cooking");

    RunFor(0.5s);
    EXPECT_EQ(CurrentQuest(), "FindScissor");
    EXPECT_FALSE(Player().Movement().IsMovementLocked());
    EXPECT_THAT(Player().FirstPersonCamera().Object().Position(), IsNear(eye, 0.05f));
    for (const char* name : {"Ingredient", "Piece", "SwipeHint"}) {
        EXPECT_EQ(GetWorld().FindObject(name), nullptr) << name;
    }
}

TEST_P(CookingTest, NothingIsCutThroughThePauseMenu) {
    WaitForTheCamera();
    Click("PauseButton");
    SwipeAt(0.0f);
    EXPECT_EQ(board->AllPieces().size(), 1U);
}

TEST_P(CookingTest, EscapeEndsItEarlyAndLeavesThePauseMenuItsCursor) {
    WaitForTheCamera();
    Press(Key::Escape);
    RunFor(2s);
    EXPECT_EQ(TheHud().State(), Hud::HudScreenState::Pause);
    EXPECT_TRUE(options.isPhone || IsCursorShown());

    Press(Key::Escape);
    RunFor(1.5s);
    // Breaking off early moves the story on just as five pieces do.
    EXPECT_EQ(CurrentQuest(), "FindScissor");
    EXPECT_FALSE(IsCursorShown());
}

INSTANTIATE_TEST_SUITE_P(, CookingTest, testing::Bool(),
                         [](const auto& run) { return run.param ? "Phone" : "Desktop"; });

}  // namespace
}  // namespace Orvane::Tests
