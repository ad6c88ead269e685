/*
 * Runs coroutines on a component and checks when they advance, what ends them and where their
 * exceptions come out. Ticker raises Ticked from a nested routine, and the fixture notes the real
 * time of each tick.
 */
#include "Harness/EngineTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

class Ticker : public Component {
public:
    // Ticks first and waits afterwards, so the routine ends one interval after its last tick.
    Routine Tick(int times, float interval, TimeBase base = TimeBase::Scaled) {
        for (int i = 0; i < times; ++i) {
            co_await TickOnce();
            co_await Seconds(interval, base);
        }
    }

    Routine Fail() {
        // Waiting a frame first makes the exception come out of a later frame instead of the call
        // that starts the routine.
        co_await NextFrame();
        throw ContentError("from {}", Object().Name());
    }

    Event<> Ticked;

private:
    Routine TickOnce() {
        Ticked.Raise();
        co_return;
    }
};

class RoutineTest : public EngineTest {
protected:
    Ticker& MakeTicker() {
        auto& ticker = GetWorld().CreateObject("Ticker").AddComponent<Ticker>();
        subscriptions += ticker.Ticked.Subscribe([this] { ticks.push_back(Get<Clock>().Now(TimeBase::Real)); });
        return ticker;
    }

    std::vector<double> ticks;
    Subscriptions subscriptions;
};

TEST_F(RoutineTest, StartsInsideTheCallAndAChainOfWaitsDoesNotDrift) {
    frameTime = 1.0f / 30.0f;
    Ticker& ticker = MakeTicker();
    const RoutineHandle handle = ticker.StartRoutine(ticker.Tick(101, 0.11f));
    EXPECT_EQ(ticks.size(), 1);

    ASSERT_TRUE(RunUntil([&] { return !handle.IsRunning(); }));
    // Tick 101 is due after 100 waits, at 11.0 s. A wait of 0.11 s is 3.3 frames; if each were
    // rounded up to 4, the last tick would come at about 13.3 s.
    EXPECT_NEAR(ticks.back(), 11.0, frameTime);
}

TEST_F(RoutineTest, OnlyRealWaitsGoOnWhileTimeStandsStill) {
    Get<Clock>().SetTimeScale(0.0f);
    Ticker& ticker = MakeTicker();
    const RoutineHandle scaled = ticker.StartRoutine(ticker.Tick(1, 0.5f));
    const RoutineHandle real = ticker.StartRoutine(ticker.Tick(1, 0.5f, TimeBase::Real));
    RunFor(0.5s);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(real.IsRunning());
}

TEST_F(RoutineTest, EndsSafelyWhenItsOwnCallbackStopsDeactivatesOrDestroysIt) {
    // Switching the object off and on again counts as an ending too, since the routine must not
    // resume.
    const std::vector<std::function<void(Ticker&, RoutineHandle&)>> endings{
        [](Ticker&, RoutineHandle& handle) { handle.Stop(); },
        [](Ticker& ticker, RoutineHandle&) {
            ticker.Object().SetActive(false);
            ticker.Object().SetActive(true);
        },
        [](Ticker& ticker, RoutineHandle&) { ticker.Object().Destroy(); },
        [](Ticker& ticker, RoutineHandle&) { ticker.DestroyComponent(); },
    };
    for (const auto& end : endings) {
        ticks.clear();
        Ticker& ticker = MakeTicker();
        RoutineHandle handle = ticker.StartRoutine(ticker.Tick(10, 0.1f));
        // The first tick came inside StartRoutine, before this subscription, so the ending strikes
        // on the second. It captures this turn's locals, so no tick may follow the turn.
        subscriptions += ticker.Ticked.Subscribe([&] { end(ticker, handle); });
        RunFor(1s);
        EXPECT_EQ(ticks.size(), 2);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, AFailureIsNotSwallowed) {
    Ticker& ticker = MakeTicker();
    ticker.StartRoutine(ticker.Fail());
    EXPECT_EQ(ContentErrorOf([&] { RunFrames(); }), "from Ticker");
}

}  // namespace
}  // namespace Orvane::Tests
