/*
 * Submits raw touch and mouse events and checks what Input shows in the frames that follow. Events
 * wait until a frame runs, so each test submits first and reads after RunFrames.
 */
#include "Harness/EngineTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

using InputTest = EngineTest;

TEST_F(InputTest, ATapShorterThanAFrameIsStillSeenBeginningWhereItBegan) {
    Submit(Touch{7, TouchPhase::Began, {10, 10}});
    Submit(Touch{7, TouchPhase::Ended, {50, 10}});
    // Both events arrive before one frame, yet each phase gets a frame of its own with its own
    // position: 10, then 50. The touch is gone in the third.
    for (const auto& [phase, x] : {std::pair(TouchPhase::Began, 10.0f), std::pair(TouchPhase::Ended, 50.0f)}) {
        RunFrames();
        ASSERT_EQ(Get<Input>().Touches().size(), 1);
        EXPECT_EQ(Get<Input>().Touches()[0].phase, phase);
        EXPECT_EQ(Get<Input>().Touches()[0].position.x, x);
    }
    RunFrames();
    EXPECT_THAT(Get<Input>().Touches(), IsEmpty());
}

TEST_F(InputTest, ALockedCursorStaysCentredAndAwayFromTheUiButStillTurns) {
    auto& input = Get<Input>();
    input.SetCursorLocked(true);
    Submit(MouseMoveEvent{{5, 5}, {10, 0}});
    RunFrames();
    EXPECT_EQ(input.MousePosition(), Get<Screen>().Center());
    EXPECT_THAT(input.Pointers(), IsEmpty());
    EXPECT_GT(input.Axis("Mouse X"), 0.0f);
    RunFrames();
    // The movement counts for one frame, so the axis falls back to zero when no new event comes.
    EXPECT_EQ(input.Axis("Mouse X"), 0.0f);
}

}  // namespace
}  // namespace Orvane::Tests
