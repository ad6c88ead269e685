/*
 * Plays the dancing minigame on the shipped panel, with levels written by the tests or taken from
 * the game's assets. Open() leads to the list of songs, WriteLevel() supplies a sequence and
 * Dance() plays it to the end, back on the list. Results are read from two sides, the value stored
 * per level and the stars shown on its button. The later tests leave a level in the middle, watch
 * the pools of arrows and measure the song against the game clock. Stored values outlive Quit(),
 * so the order of rounds matters wherever a level is rated.
 */
#include "Engine/Audio/Audio.h"
#include "Game/Hud/Views/DancingWithNyraMiniGame/DancingWithNyraMiniGameView.h"
#include "Harness/HudTest.h"

#include <fmt/format.h>

namespace Orvane::Tests {
namespace {

using namespace Engine;
using Hud::Views::Arrow;
using Hud::Views::DancingWithNyraMiniGameView;

/// From an arrow's appearance to its beat; the songs are written to it.
constexpr float FallSeconds = 1.5f;

/// The scene's own music, which a level's song replaces.
constexpr const char* SceneMusic = R"({"name": "Music", "components": {
    "AudioSource": {"clip": "music/house.ogg", "loop": true}, "BackgroundMusicSwitcher": {"musicSource": "."}}})";

/// The shipped panel, opened on its list of songs.
class DancePanelTest : public HudTest {
protected:
    void Open() {
        LoadYardWithHud(SceneMusic);
        Get<Common::Cursor::ICursorService>().ShowCursor();
        auto& view = TheHud().OpenPanel(TheHud().DancingWithNyraMiniGameViewTemplate());
        view.Initialized(Get<Platforms::IPlatform>());
        // Dismissing the info panel and pressing its start button is what leads to the list; no
        // level runs yet.
        view.ShowInfoPanel(false);
        Click("DanceStart");
    }

    /// Arrows in the left lane.
    void WriteLevel(int level, int arrows, float delay) {
        // Every arrow gets the same delay, including the last, and zero arrows give an empty
        // sequence.
        const auto entry = fmt::format(R"({{"ArrowDirection": "Left", "DelayUntilNext": {}, "Note": 1}})", delay);
        WriteAsset(fmt::format("dance/level{}.json", level),
                   fmt::format(R"({{"sequence": [{}]}})", fmt::join(std::vector(arrows, entry), ",")));
    }

    /// Hits the first arrows of a level whose arrows are a second apart, tapping each twice.
    void Dance(int level, int hits) {
        Click(fmt::format("Song{}", level));
        // Stops three frames short of the first beat, so the taps land close to it.
        RunFor(Duration(FallSeconds) - 3 * Duration(frameTime));
        for (int i = 0; i < hits; ++i) {
            // Taken before the clicks, so the time they use is part of the second. Staying just
            // below a full second keeps rounding from costing a frame per arrow, which would add
            // up to ten frames over ten arrows.
            const double next = Get<Clock>().Now() + 0.999;
            Click("LaneLeft");
            Click("LaneLeft");
            ASSERT_TRUE(RunUntil([&] { return Get<Clock>().Now() >= next; }));
        }
        // Arrows that were not hit still have to fall before the level ends and is rated.
        ASSERT_TRUE(RunUntil([&] { return IsOnList(); }));
    }

    // The spelling must match the key that the panel uses, or Stored() would find nothing.
    static std::string SaveKey(int level) { return fmt::format("CompeledLevelInDanceMiniGame_{}", level); }
    // The fallback of -9 tells a level that was never stored from a stored 0 or -1.
    float Stored(int level) { return Get<Platforms::IPlatform>().GetFloat(SaveKey(level), -9.0f); }
    void Store(int level, float value) { Get<Platforms::IPlatform>().SetFloat(SaveKey(level), value); }
    bool IsOnList() { return Object("Songs").IsActive() && !Object("Lanes").IsActive(); }
    std::string Music() { return Find<AudioSource>("Music").Clip()->Path(); }

    /// -1 when it is locked.
    int Shown(int level) {
        const SceneObject& song = Object(fmt::format("Song{}", level));
        const bool isLocked = song.Find("Lock")->IsActiveSelf();
        // The lock picture and the button must agree: a locked song cannot be clicked, an open one
        // can.
        EXPECT_NE(isLocked, song.GetComponent<Button>()->IsInteractable());
        const auto full = Get<Assets>().Load<Texture>("images/star_full.png");
        const auto images = song.GetComponentsInChildren<Image>();
        // Stars are counted as images that show the full star, so the result is what the player
        // sees, not what is stored.
        return isLocked ? -1 : static_cast<int>(std::ranges::count(images, full, &Image::Sprite));
    }
};

TEST_F(DancePanelTest, RatesALevelByItsHitsAndUnlocksTheNext) {
    WriteLevel(1, 10, 1.0f);
    Open();
    EXPECT_THAT((std::array{Shown(1), Shown(2), Shown(3)}), ElementsAre(0, -1, -1));
    // Of ten arrows, 4 hits give one star, 5 and 9 give two, and all 10 give three. The pairs on
    // either side of 5 and of 10 pin down where the rating steps up.
    for (const auto& [hits, stars] : {std::pair(4, 1), {5, 2}, {9, 2}, {10, 3}}) {
        Dance(1, hits);
        EXPECT_EQ(Stored(1), stars) << hits << " hits";
        EXPECT_EQ(Shown(1), stars);
    }
    // Finishing level 1 unlocks level 2 by storing a 0 for it, while level 3 stays locked.
    EXPECT_EQ(Stored(2), 0);
    EXPECT_EQ(Music(), "music/house.ogg");

    Quit();
    Open();
    EXPECT_THAT((std::array{Shown(1), Shown(2), Shown(3)}), ElementsAre(3, 0, -1));
}

TEST_F(DancePanelTest, ReadsOddStoredValuesAndKeepsALaterLevelsStars) {
    WriteLevel(1, 2, 1.0f);
    WriteLevel(3, 2, 1.0f);
    Store(1, -1.0f);
    Store(2, 1e20f);
    Store(3, 1.6f);
    Open();
    // A negative value shows as no stars, a huge one is held at three and 1.6 is rounded to two.
    EXPECT_THAT((std::array{Shown(1), Shown(2), Shown(3)}), ElementsAre(0, 3, 2));
    Dance(1, 0);
    Dance(3, 0);
    // A new rating replaces the old one even when it is lower, as level 3 shows. Unlocking leaves
    // the value already stored for level 2 alone, and finishing the third level stores nothing for
    // a fourth.
    EXPECT_THAT((std::array{Stored(1), Stored(2), Stored(3), Stored(4)}), ElementsAre(1, 1e20f, 1, -9));
}

TEST_F(DancePanelTest, AMissedArrowBlocksItsLaneUntilItsFallEnds) {
    WriteLevel(1, 2, 0.3f);
    Open();
    Click("Song1");
    // The tap comes at 1.77 s, just before the second arrow's beat at 1.8 s, but the missed first
    // arrow is still falling in the lane.
    RunFor(Duration(FallSeconds + 0.27f));
    Click("LaneLeft");
    ASSERT_TRUE(RunUntil([&] { return IsOnList(); }));
    // With no hit out of two the level gets one star. Had the tap reached the second arrow, one of
    // two would be half and give two stars.
    EXPECT_EQ(Stored(1), 1);
}

TEST_F(DancePanelTest, SkipsEntriesWithAnUnknownDirectionOrLane) {
    // Directions are matched with their case. Lanes count from 0 in the file and from 1 in the
    // messages, so 4 is reported as 5 and -3 as -2. Only the last entry is valid, in lane 3, the
    // right one.
    WriteAsset("dance/level1.json", R"({"sequence": [
        {"ArrowDirection": "left", "DelayUntilNext": 0.5}, {"ArrowDirection": "Up", "FallingLineNumber": 4},
        {"ArrowDirection": "Up", "FallingLineNumber": -3}, {"ArrowDirection": "Up", "FallingLineNumber": 3}]})");
    Open();
    Click("Song1");
    RunFor(1s);
    EXPECT_EQ(Find<Arrow>("Lanes").Object().Parent(), &Object("LaneRight"));
    EXPECT_TRUE(RunUntil([&] { return IsOnList(); }, 2s));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pool with direction: left"), HasSubstr("line in number: 5"),
                                          HasSubstr("line in number: -2")));
}

TEST_F(DancePanelTest, ALevelThatCannotRunLeavesTheListWorking) {
    WriteAsset("dance/levels.json", R"({"levelSettings": [
        {"clip": "music/dance1.ogg", "levelInResourcesPath": "dance/level1"}, {"levelInResourcesPath": "dance/gone"}]})");
    // A stored 0 unlocks the songs, so that their clicks reach the loading of a level.
    Store(2, 0.0f);
    Store(3, 0.0f);
    Open();
    Click("Song2");
    Click("Song3");
    for (const char* malformed : {"{", "[]", R"({"sequence": [{"DelayUntilNext": "soon"}]})"}) {
        WriteAsset("dance/level1.json", malformed);
        Click("Song1");
    }
    const auto namesTheFile = HasSubstr("dance/level1.json");
    // Song 2 names a file that does not exist, song 3 has no entry in the settings, and each
    // malformed text fails on its own. The errors come in the order of the clicks.
    EXPECT_THAT(TakeErrors(), ElementsAre("Level file not found: dance/gone", HasSubstr("level number: 3!"),
                                          namesTheFile, namesTheFile, namesTheFile));
    EXPECT_EQ(Stored(1), -9);

    WriteLevel(1, 0, 0.0f);
    Click("Song1");
    // A level without arrows is finished within the click and rated two stars, before its song is
    // played.
    EXPECT_EQ(Stored(1), 2);
    EXPECT_EQ(TimesPlayed("dance1"), 0);

    WriteLevel(1, 1, 0.0f);
    Click("Song1");
    EXPECT_FALSE(IsOnList());
    EXPECT_EQ(Music(), "music/dance1.ogg");
}

TEST_F(DancePanelTest, ALevelThatIsLeftIsNotRatedEvenInTheFrameOfItsLastArrow) {
    WriteLevel(1, 1, 0.0f);
    using enum Hud::HudScreenState;
    // Each way of leaving, which takes effect in the next frame, with the way of starting that goes with it.
    const std::vector<std::tuple<const char*, std::function<void()>, std::function<void()>>> ways{
        {"by the panel's own button",
         [this] {
             Open();
             // This level's single arrow is not hit, but the end of its fall still completes and
             // rates the level.
             Click("Song1");
             Submit(MouseMoveEvent{UiFrame::Of(Object("DanceDone")).ScreenCenter()});
             // Only the press is sent here. The button acts on the release, which is kept for the
             // chosen frame.
             Submit(MouseButtonEvent{true});
         },
         [this] { Submit(MouseButtonEvent{false}); }},
        {"by a switch of the HUD's state",
         [this] {
             LoadYardWithHud();
             TheHud().SwitchState(DancingWithNyraMiniGame);
             Click("DanceStart");
         },
         [this] { TheHud().SwitchState(Default); }},
    };
    // The arrow's fall of two seconds ends about 120 frames after the start; the last round leaves in that frame.
    for (const auto& [way, start, leave] : ways) {
        // The loop has no upper bound; it ends in the first round whose level finishes before it
        // can be left.
        for (int frames = 116;; ++frames) {
            Quit();
            start();
            int rated = 0;
            const Subscription completed =
                Find<DancingWithNyraMiniGameView>().OnCompletedLevel.Subscribe([&](int) { ++rated; });
            // Read in each round, because the first way ends with a rated level and that value is
            // still stored when the second way begins.
            const float stored = Stored(1);
            RunFrames(frames);
            if (rated > 0) {
                // At least the rounds of 116 and 117 frames must have left the level in time, or
                // leaving was not tested at all.
                EXPECT_GT(frames, 117) << way;
                break;
            }
            leave();
            // Longer than the whole fall, so a rating that merely came late would be seen as well.
            RunFor(3s);
            EXPECT_EQ(rated, 0) << way << " after " << frames << " frames";
            EXPECT_EQ(Stored(1), stored) << way << " after " << frames << " frames";
        }
    }
}

TEST_F(DancePanelTest, ALevelLeftByHidingOrSwitchingTheHudEndsUnratedWithTheScenesMusic) {
    WriteLevel(1, 10, 1.0f);
    // Hiding has to come second: its round ends with a real rating, which would break the expected
    // -9 in a round after it.
    for (const bool hidesTheHud : {false, true}) {
        Quit();
        LoadYardWithHud(SceneMusic);
        TheHud().SwitchState(Hud::HudScreenState::DancingWithNyraMiniGame);
        int rated = 0;
        const Subscription completed =
            Find<DancingWithNyraMiniGameView>().OnCompletedLevel.Subscribe([&](int) { ++rated; });
        Click("DanceStart");
        RunFor(3s);
        ASSERT_EQ(Music(), "music/dance1.ogg");
        if (hidesTheHud) {
            TheHud().Hide();
            // A frame between the two calls lets the panel notice that it was hidden.
            RunFrames();
            TheHud().Show();
        } else {
            TheHud().SwitchState(Hud::HudScreenState::Default);
        }
        RunFor(1s);
        EXPECT_EQ(Music(), "music/house.ogg") << hidesTheHud;
        EXPECT_EQ(rated, 0) << hidesTheHud;
        EXPECT_EQ(Stored(1), -9) << hidesTheHud;
        if (hidesTheHud) {
            // The panel is back on its list, from which the level runs again.
            EXPECT_TRUE(IsOnList());
            // Arrows left over from the interrupted run would fall into the next one and spoil its
            // hits.
            EXPECT_THAT(Object("Lanes").GetComponentsInChildren<Arrow>(), IsEmpty());
            Dance(1, 10);
            EXPECT_EQ(Stored(1), 3);
        }
    }
}

TEST_F(DancePanelTest, AnArrowGoesBackToThePoolOfItsDirectionWhateverItsLane) {
    const auto sprite = [&](std::string_view direction) {
        return Get<Assets>().Load<Texture>(fmt::format("images/arrow_{}.png", direction));
    };
    WriteAsset("dance/level1.json", R"({"sequence": [{"ArrowDirection": "Up", "DelayUntilNext": 0.5}]})");
    // Twelve arrows without delay drain the left pool, so an arrow wrongly returned to it is bound
    // to turn up among them.
    WriteLevel(2, 12, 0.0f);
    Store(2, 0.0f);
    for (const bool stops : {false, true}) {
        Quit();
        Open();
        Click("Song1");
        RunFor(1s);
        // An up arrow falls in the left lane here, so its direction and its lane point to
        // different pools.
        EXPECT_EQ(Find<Arrow>("LaneLeft").Object().GetComponent<Image>()->Sprite(), sprite("up"));
        // Arrows go back to the pool in two ways, at the end of their fall and when the level is
        // left in the middle, and both are tried.
        if (stops) {
            Click("DanceDone");
            Find<DancingWithNyraMiniGameView>().ShowInfoPanel(false);
            Click("DanceStart");
        } else {
            ASSERT_TRUE(RunUntil([&] { return IsOnList(); }));
        }
        // More left arrows at once than were made in advance, each of them from the left pool.
        Click("Song2");
        RunFor(0.5s);
        const auto arrows = Object("LaneLeft").GetComponentsInChildren<Arrow>();
        ASSERT_EQ(arrows.size(), 12U);
        for (const Ref<Arrow>& arrow : arrows) {
            EXPECT_EQ(arrow->Object().GetComponent<Image>()->Sprite(), sprite("left")) << stops;
        }
    }
}

TEST_F(DancePanelTest, TheSongWaitsWithTheArrowsWhileTheGameIsPaused) {
    // The loopback lets the test pull the mixed sound itself, frame by frame, and it is opened
    // before any song starts.
    Get<Audio>().OpenLoopback();
    Open();
    // How far the left channel swings in the last frame of three seconds.
    const auto listen = [&] {
        // Room for one sixtieth of a second in stereo, with left and right samples taking turns,
        // which is why the loop below goes in steps of two.
        std::vector<float> samples(std::size_t{2} * Audio::LoopbackSampleRate / 60);
        for (int frame = 0; frame < 180; ++frame) {
            RunFrames();
            Get<Audio>().Render(samples);
        }
        float swing = 0.0f;
        for (std::size_t i = 0; i < samples.size(); i += 2) {
            // Measured from the first sample, so a constant level counts as silence.
            swing = std::max(swing, std::abs(samples[i] - samples[0]));
        }
        return swing;
    };
    Click("Song1");
    EXPECT_GT(listen(), 0.01f);
    Press(Key::Escape);
    EXPECT_LT(listen(), 0.001f);
    Press(Key::Escape);
    EXPECT_GT(listen(), 0.01f);
}

TEST_F(DancePanelTest, TheSongStaysInStepWithTheArrowsAcrossPausesAndWaitsForEachInOneGo) {
    Open();
    double songStart = 0.0;
    const auto started =
        Find<DancingWithNyraMiniGameView>().OnStartLevel.Subscribe([&] { songStart = Get<Clock>().Now(); });
    const AudioSource& song = Find<AudioSource>("Music");
    Click("Song1");
    // Frame by frame, the song's changes between playing and waiting, and how far it is behind the arrows.
    int changes = 0;
    bool wasPlaying = true;
    float played = song.PlayedSeconds();
    double behind = 0.0;
    const auto run = [&](Duration time) {
        for (auto frames = std::lround(time / Duration(frameTime)); frames > 0; --frames) {
            RunFrames();
            // The song counts as playing in a frame if its position moved since the last one;
            // exchange hands back the old position while storing the new one.
            const bool isPlaying = song.PlayedSeconds() != std::exchange(played, song.PlayedSeconds());
            changes += isPlaying != std::exchange(wasPlaying, isPlaying) ? 1 : 0;
            // Seconds of game time since the level started, less the seconds of song played;
            // positive when the song lags.
            behind = Get<Clock>().Now() - songStart - played;
        }
    };
    for (int pause = 0; pause < 4; ++pause) {
        run(1s);
        changes = 0;
        Press(Key::Escape);
        run(3s);
        // One change means that the song stopped once and stayed stopped. A song that stuttered on
        // its way into the pause would give more.
        EXPECT_EQ(changes, 1) << "pause " << pause;
        Press(Key::Escape);
        // Once the time scale is back above a tenth.
        run(0.05s);
        EXPECT_EQ(changes, 2) << "pause " << pause;
        EXPECT_NEAR(behind, 0.0, 0.03) << "pause " << pause;
        run(1s);
        // A full second later there is still no further change, so the song was not halted again
        // to catch up.
        EXPECT_EQ(changes, 2) << "pause " << pause;
        EXPECT_NEAR(behind, 0.0, 0.03) << "pause " << pause;
    }
    // The level must still be running, or the checks above would have measured the house music.
    ASSERT_EQ(Music(), "music/dance1.ogg");
}

TEST_F(DancePanelTest, ArrowsCrossTheirTargetsOnTheBeatThroughEveryShippedLevel) {
    // Levels 2 and 3 are locked in a new save and could not be clicked otherwise.
    Store(2, 0.0f);
    Store(3, 0.0f);
    Open();
    const auto levels = FieldValue::OfFile("dance/levels.json", {&Get<Assets>()})  //
                            .As<Hud::Views::DancingWithNyraLevelSettings>();
    const SceneObject& lanes = Object("Lanes");
    double songStart = 0.0;
    const auto started =
        Find<DancingWithNyraMiniGameView>().OnStartLevel.Subscribe([&] { songStart = Get<Clock>().Now(); });

    for (const auto& [rate, level] : {std::pair(30, 1), {30, 2}, {30, 3}, {60, 1}, {60, 2}, {60, 3}}) {
        frameTime = 1.0f / static_cast<float>(rate);
        Click(fmt::format("Song{}", level));
        std::vector<double> crossings;
        std::map<const Arrow*, bool> wasAbove;
        ASSERT_TRUE(RunUntil(
            [&] {
                for (const Ref<Arrow>& arrow : lanes.GetComponentsInChildren<Arrow>()) {
                    const bool isAbove = arrow->Object().LocalPosition().y > 0.1f;
                    // An arrow seen for the first time starts as not above, so its appearance is
                    // no crossing. Pooled arrows come back under the same address and are counted
                    // again on each fall.
                    if (std::exchange(wasAbove[arrow.Get()], isAbove) && !isAbove) {
                        crossings.push_back(Get<Clock>().Now() - songStart);
                    }
                }
                return !lanes.IsActive();
            },
            90s));

        const auto entries = levels.GetLevelSettingsByLevelNumber(level)->GetLevelSequence(Get<Assets>())->sequence;
        // The comparison below pairs crossings and entries by index, so a missing or extra
        // crossing has to stop the test here.
        ASSERT_EQ(crossings.size(), entries.size());
        double beat = FallSeconds;
        double worst = 0.0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            worst = std::max(worst, std::abs(crossings[i] - beat));
            // A delay belongs to the arrow after it: with delays of 0.5 and 1, the beats are at
            // 1.5, 2 and 3 s.
            beat += entries[i].delayUntilNext;
        }
        // The limit is one and a half frames at 30 frames a second, and three at 60.
        EXPECT_LT(worst, 0.05) << "level " << level << " at " << rate << " frames a second";
        RecordProperty(fmt::format("worst_ms_level{}_{}fps", level, rate),
                       static_cast<int>(std::lround(worst * 1000.0)));
    }
    // Hidden arrows are counted too, so the total would grow if any level had needed more arrows
    // than the pools hold.
    EXPECT_EQ(GetWorld().FindAll<Arrow>(Inactive::Include).size(), 40U) << "the pools ran dry";
}

}  // namespace
}  // namespace Orvane::Tests
