#include "Harness/EngineTest.h"
#include "playtest/Bench.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using BenchTest = EngineTest;

// Times depend on the machine; what is sent to be drawn does not.
TEST_F(BenchTest, EveryViewIsDrawnWithinTheBudgetOfTrianglesAndDrawCalls) {
    options.size = {320, 180};
    const Data report = Playtest::RunBench(options, {.frames = 1, .roundTrips = 0});
    const auto& views = *report.Find("views")->As<Data::Array>();
    EXPECT_EQ(views.size(), 9U);
    for (const Data& view : views) {
        SCOPED_TRACE(view.ToJson());
        EXPECT_THAT(*view.Find("triangles")->As<std::int64_t>(), testing::AllOf(testing::Gt(1000), testing::Le(35000)));
        EXPECT_LE(*view.Find("draw_calls")->As<std::int64_t>(), 150);
    }
}

}  // namespace
}  // namespace Orvane::Tests
