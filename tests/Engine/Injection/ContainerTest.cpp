/*
 * Checks how containers with a parent build and share objects, using a Switch that needs a Lamp.
 * The project container registers the type, and a child that has a Lamp makes it possible to
 * build.
 */
#include "Harness/EngineTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

struct Lamp {};

// Refers to its Lamp without owning it, so the Lamp must outlive it.
struct Switch {
    Lamp& lamp;
};

using ContainerTest = EngineTest;

TEST_F(ContainerTest, ALazyTypeIsBuiltFromTheFirstRequesterThatCanAndThenShared) {
    Container project;
    project.RegisterType<Switch, Lamp>();
    // The failed attempt must leave the registration usable, as the scene resolves the same type
    // below.
    EXPECT_THAT(ContentErrorOf([&] { project.Resolve<Switch>(); }), HasSubstr("cannot resolve Lamp"));

    Container scene(&project);
    const Lamp& lamp = scene.Emplace<Lamp>();
    EXPECT_EQ(&scene.Resolve<Switch>().lamp, &lamp);
    // This second child has no Lamp of its own, so it can get a Switch only because the one
    // already built is shared through the project.
    EXPECT_EQ(&Container(&project).Resolve<Switch>(), &scene.Resolve<Switch>());
}

TEST_F(ContainerTest, ACycleIsAnErrorRatherThanAnOverflow) {
    Container container;
    container.RegisterType<Switch, Lamp>();
    // Closes the circle: Lamp asks for Switch, whose construction asks for Lamp again.
    container.RegisterFactory<Lamp>([](Container& requester) -> Lamp& { return requester.Resolve<Switch>().lamp; });
    EXPECT_THAT(ContentErrorOf([&] { container.Resolve<Lamp>(); }), HasSubstr("Lamp: it depends on itself"));
}

}  // namespace
}  // namespace Orvane::Tests
