/*
 * Plays a four second timeline that switches a caption, moves a rig and starts a sound, and
 * compares the scene with the tracks at set times. The constructor loads the scene and counts in
 * `stops` how often the director reports its end.
 */
#include "Engine/Animation/TimelineDirector.h"
#include "Harness/EngineTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

class TimelineDirectorTest : public EngineTest {
protected:
    TimelineDirectorTest() {
        // The moves are listed against their order in time, and the later one has no end, so it
        // lasts until the duration of 4.
        LoadObjects(R"(
            {"name": "Scene", "components": {"TimelineDirector": {
                "duration": 4,
                "activations": [{"object": "Caption", "start": 1, "end": 2}, {"object": "Caption", "start": 3}],
                "moves": [{"object": "Rig", "from": "C", "to": "A", "start": 3, "ease": "Linear"},
                          {"object": "Rig", "from": "A", "to": "B", "start": 1, "end": 2, "ease": "Linear"}],
                "sounds": [{"source": "Door", "start": 1}]}}},
            {"name": "Rig"}, {"name": "Caption"},
            {"name": "Door", "components": {"AudioSource": {"clip": "sounds/door.ogg"}}},
            {"name": "A", "position": [1, 0, 0]}, {"name": "B", "position": [3, 0, 0]},
            {"name": "C", "position": [9, 0, 0]})");
        stopped = Find<TimelineDirector>().Stopped.Subscribe([this](TimelineDirector&) { ++stops; });
    }

    int stops = 0;
    Subscription stopped;
};

TEST_F(TimelineDirectorTest, PlaysItsTracksAndCanPlayAgain) {
    for (const int play : {1, 2}) {
        Find<TimelineDirector>().Play();
        RunFor(0.5s);
        // A second apart.
        for (const auto& [x, hasCaption] : {std::pair(1.0f, false), {2.0f, true}, {3.0f, false}, {5.0f, true}}) {
            EXPECT_NEAR(Object("Rig").Position().x, x, 0.01f);
            EXPECT_EQ(Object("Caption").IsActive(), hasCaption) << x;
            EXPECT_EQ(stops, play - 1);
            RunFor(1s);
        }
        // By now 4.5 seconds have run, so the last move has ended at A.
        EXPECT_EQ(Object("Rig").Position().x, 1.0f);
        EXPECT_EQ(stops, play);
        EXPECT_EQ(TimesPlayed("door"), play);
    }
}

TEST_F(TimelineDirectorTest, WaitsThroughAPauseAndOutlivesItsObjects) {
    Find<TimelineDirector>().Play();
    Get<Clock>().SetTimeScale(0.0f);
    RunFor(5s);
    EXPECT_EQ(stops, 0);

    Get<Clock>().SetTimeScale(1.0f);
    // No cue has been reached yet, so the caption, the sound and the end of a move are all gone
    // when their times come.
    for (const char* name : {"Caption", "Door", "B"}) {
        Object(name).Destroy();
    }
    RunFor(5s);
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace Orvane::Tests
