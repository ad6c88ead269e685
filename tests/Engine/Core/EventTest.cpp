/*
 * Checks what an Event does when its handlers change or destroy it in the middle of a raise. The
 * order of calls is recorded as text, or the subscription is asked whether it is still active.
 */
#include "Harness/EngineTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

TEST(EventTest, HandlersMaySubscribeUnsubscribeAndRaiseFromInsideARaise) {
    Event<int> event;
    std::string calls;
    Subscription first;
    Subscription dropped;
    Subscription added;
    first = event.Subscribe([&](int) {
        // Dropping itself first keeps the nested raise from calling this handler again without
        // end. The handler still uses its captures afterwards, so it must stay alive until it
        // returns.
        first.Reset();
        dropped.Reset();
        added = event.Subscribe([&](int value) { calls += fmt::format("added{} ", value); });
        event.Raise(2);
    });
    dropped = event.Subscribe([&](int) { calls += "dropped "; });
    const Subscription last = event.Subscribe([&](int value) { calls += fmt::format("last{} ", value); });

    event.Raise(1);
    // The nested raise reaches `last` and then the newer `added`. Back in the outer raise,
    // `dropped` is skipped, and `added` gets no 1 because it joined after that raise began.
    EXPECT_EQ(calls, "last2 added2 last1 ");
}

TEST(EventTest, AHandlerMayDestroyTheEventAndItsSubscriptionOutliveIt) {
    auto event = std::make_unique<Event<>>();
    Subscription subscription = event->Subscribe([&] { event.reset(); });
    event->Raise();
    EXPECT_FALSE(subscription.IsActive());
}

}  // namespace
}  // namespace Orvane::Tests
