/*
 * Runs tweens on simulated time and checks the numbers that reach their setter. Store copies each
 * number into a field of the fixture, so a test advances time with RunFor and then reads that
 * field. The target object's life bounds that of the tween.
 */
#include "Harness/EngineTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

class TweenTest : public EngineTest {
protected:
    auto Store() {
        return [this](float current) { value = current; };
    }

    Ref<SceneObject> target = GetWorld().CreateObject("Target");
    // Starts at -1, which no tween here passes through, so an untouched value can be told from a
    // written 0.
    float value = -1.0f;
};

TEST_F(TweenTest, EasesMatchThePublishedCurves) {
    const std::vector<std::tuple<Ease, float, float>> points{
        {Ease::OutSine, 0.5f, 0.70711f},     {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InOutBack, 0.25f, -0.09968f}, {Ease::InOutSine, 0.75f, 0.85355f}, {Ease::OutElastic, 0.5f, 1.01563f},
        {Ease::OutBounce, 0.5f, 0.76563f},
    };
    for (const auto& [ease, fraction, expected] : points) {
        EXPECT_NEAR(Evaluate(ease, fraction), expected, 1e-4f) << NameOf(ease);
    }
}

TEST_F(TweenTest, LeavesTheValueAloneDuringItsDelayThenGoesThereAndBack) {
    int completions = 0;
    Tween(0.0f, 10.0f, 1.0f)
        .WithDelay(1.0f)
        .WithLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completions; })
        .Bind(target, Store());
    // Steps of 0.5 s: the delay ends at 1 s with 0 written, the way out reaches 10 at 2 s, and the
    // way back ends at 3 s.
    for (const float expected : {-1.0f, 0.0f, 5.0f, 10.0f, 5.0f, 0.0f}) {
        EXPECT_EQ(completions, 0);
        RunFor(0.5s);
        EXPECT_NEAR(value, expected, 1e-3f);
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASequenceRunsInRealTimeAndItsHandleCancelsTheStepThatIsRunning) {
    Get<Clock>().SetTimeScale(0.0f);
    TweenHandle handle = Sequence()
                             .Append(Tween(0.0f, 1.0f, 0.5f).InRealTime(), target, Store())
                             .Append(Tween(1.0f, 3.0f, 1.0f).InRealTime().WithDelay(0.5f), target, Store())
                             .Run();
    // The first step takes 0.5 s and the second waits 0.5 s, so 1.5 s is halfway from 1 to 3;
    // without the cancel the next second would reach 3.
    RunFor(1.5s);
    EXPECT_TRUE(handle.IsActive());
    handle.Cancel();
    RunFor(1s);
    EXPECT_NEAR(value, 2.0f, 1e-3f);
}

TEST_F(TweenTest, CancelsItselfWhenItsOwnSetterDestroysTheTarget) {
    bool completed = false;
    const auto handle = Tween(0.0f, 1.0f, 1.0f).OnComplete([&] { completed = true; }).Bind(target, [this](float) {
        target->Destroy();
    });
    RunFor(2s);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace Orvane::Tests
