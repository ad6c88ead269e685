/*
 * Watches Nyra in her scenes: following and walking to points, being talked to, mouth and eyes,
 * clothes, the talk hint, and stepping out of the player's way. Most tests spawn her in the test
 * scene, whose digit keys trigger behaviour, or resume the story at a quest; they then change her
 * state directly and wait until her clip, pose or interactivity shows the result. The last test
 * walks a player at her through a table of generated cases and judges the extremes that a watcher
 * gathers frame by frame. Shared helpers read her position, clip and blend shapes afresh on each
 * call.
 */
#include "Engine/Navigation/Navigation.h"
#include "Engine/Rendering/Room.h"
#include "Game/Common/Doors/Door.h"
#include "Game/Common/Text/TextPrintingContainer.h"
#include "Game/Nyra/ClickHint.h"
#include "Game/Nyra/NyraClothSwither.h"
#include "Game/Nyra/NyraMouthOpener.h"
#include "Harness/StoryTest.h"
#include "playtest/NyraWatch.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using Nyra::NyraState;

// Finds her parts by name on each call and keeps no references, so the helpers still work after a
// test has quit and spawned her again.
class NyraTest : public StoryTest {
protected:
    // The scene alone does not contain her; the key press brings her in.
    void Spawn() {
        LoadScene("NyraTestScene");
        Press(Key::Digit0);
    }

    Vec3 Position() { return TheNyra().Object().Position(); }
    const std::string& Clip() { return TheNyra().Animator().CurrentClip(); }

    float Weight(std::string_view shape) {
        const auto& face = Find<SkinnedMeshRenderer>("Face");
        return face.BlendShapeWeight(face.BlendShapeIndex(shape));
    }

    // The largest weight reached within the time. The condition can never hold, because weights do
    // not go below 0, so RunUntil always runs its full time and serves only to sample. Weights of
    // 0, 20, 60 and 10 give 60.
    float Widest(std::string_view shape, Duration time) {
        float widest = 0.0f;
        std::ignore = RunUntil([&] { return (widest = std::max(widest, Weight(shape))) < 0.0f; }, time);
        return widest;
    }

    // Raises the event for a printed line directly, so she reacts as if it had been printed
    // although no text view is open.
    void Say(const std::string& speaker, const std::string& line) {
        Get<Common::TextPrintingContainer>().MessagePrinted.Raise({line, speaker, 0.9f});
    }

    // The name of the body's first material, which tells bare skin from the dressed body.
    std::string Skin() { return Find<SkinnedMeshRenderer>("Body").MaterialInstances().front()->name; }
};

TEST_F(NyraTest, FollowsThePlayerIntoEveryRoom) {
    Spawn();
    EXPECT_NEAR(Position().y, 0.0f, 0.02f);
    Press(Key::Digit3);
    for (const std::string room : {"Kitchen", "Bathroom", "Bedroom", "Dining"}) {
        MovePlayerTo(Object("Start" + room).Position());
        // She needs a moment to set off. Without it the wait below could find her still in "Idle"
        // from the last stop and end before she has moved.
        RunFor(0.2s);
        EXPECT_EQ(Clip(), "Walk");
        ASSERT_TRUE(RunUntil([&] { return Clip() == "Idle"; })) << room;
        // She stops two metres short of the player.
        EXPECT_NEAR(glm::distance(Position(), PlayerPosition()), 2.0f, 0.05f);
    }
    EXPECT_GT(TimesPlayed("step_nyra"), 20);
}

TEST_F(NyraTest, WalksOntoHerPointsAndOffersTheDinnerTalkOnlyOnceSeated) {
    ResumeAt("BringScissorToNyra");
    // The talk belongs to the seat: she cannot be talked to on the way there, nor after being
    // called away until she has settled again.
    EXPECT_FALSE(TheNyra().InteractiveObject().CanInteract());
    ASSERT_TRUE(RunUntil([&] { return Clip() == "Dinner"; }));
    EXPECT_TRUE(TheNyra().InteractiveObject().CanInteract());
    EXPECT_THAT(Position(), IsNear(Object("DinnerPoint").Position(), 0.05f));

    TheNyra().StateMachine().ChangeState(TheNyra().CallAwayTo(Object("NyraDining").Position()));
    EXPECT_FALSE(TheNyra().InteractiveObject().CanInteract());
    EXPECT_TRUE(RunUntil([&] { return TheNyra().InteractiveObject().CanInteract(); }));

    // Remembers the closed door before she sets off. She has to open it on her way to the kitchen,
    // and more than 80 degrees counts as open.
    const Quat shut = Object("DoorKitchen").Rotation();
    TheNyra().StateMachine().ChangeState(NyraState::Cooking);
    EXPECT_TRUE(RunUntil([&] { return Angle(shut, Object("DoorKitchen").Rotation()) > 80.0f; }));
    ASSERT_TRUE(RunUntil([&] { return Clip() == "Cooking"; }));
    // Arriving is not enough: she also has to turn the way the point faces.
    EXPECT_THAT(TheNyra().Object().Forward(), IsNear(Object("CookingPoint").Forward(), 0.01f));
}

TEST_F(NyraTest, WithoutAPointSheLogsAnErrorAndStays) {
    // The yard has what it takes to spawn her but none of the points that her activities look for.
    LoadYardWithHud(R"({"components": {"NyraInstaller": {"nyraTemplate": "templates/nyra/nyra.json"}}})");
    Get<Nyra::NyraFactory>().SpawnNyra({0, 0, 3}, NoRotation);
    TheNyra().StateMachine().ChangeState(NyraState::Cooking);
    RunFor(1s);
    // A single error for a whole second in the state: the missing point is not reported again each
    // frame.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NyraCookingPoint")));
    EXPECT_EQ(Clip(), "Idle");
}

TEST_F(NyraTest, ACutSceneWalkEndsAtItsLastPointFacingThePlayer) {
    Spawn();
    Press(Key::Digit7);
    RunFor(15s);
    EXPECT_THAT(Position(), IsNear(Object("NyraWalk2").Position(), 0.05f));
    // Flat leaves the height out, so that only her heading is compared and not the player's eye
    // level.
    EXPECT_LT(Angle(TheNyra().Object().Forward(), Flat(PlayerPosition() - Position())), 1.0f);
    EXPECT_EQ(Clip(), "Idle");
}

TEST_F(NyraTest, OnlyTheDialogueStateWithAMessageLetsHerBeTalkedTo) {
    Spawn();
    TheNyra().StateMachine().ChangeState(NyraState::Dialogue);
    // The state alone does not open the talk; she also needs the message that the next key gives
    // her.
    EXPECT_FALSE(TheNyra().InteractiveObject().CanInteract());
    Press(Key::Digit2);
    RunFor(2s);
    EXPECT_TRUE(TheNyra().InteractiveObject().CanInteract());
    EXPECT_LE(Angle(TheNyra().Object().Forward(), Flat(PlayerPosition() - Position())), 10.0f);
    Press(Key::Digit4);
    EXPECT_FALSE(TheNyra().InteractiveObject().CanInteract());
    EXPECT_EQ(Clip(), "Watching");

    // Goes from one dance straight to another, out of order, so that no clip depends on the one
    // before it. A few frames must be enough for each change.
    for (const auto& [state, clip] : {std::pair(NyraState::DancingFirst, "Dance1"),
                                      {NyraState::DancingThird, "Dance3"},
                                      {NyraState::DancingSecond, "Dance2"},
                                      {NyraState::Idle, "Idle"}}) {
        TheNyra().StateMachine().ChangeState(state);
        RunFrames();
        EXPECT_EQ(Clip(), clip);
    }
}

TEST_F(NyraTest, HerMouthMovesToHerOwnVowelsInEitherLanguageAndSheBlinks) {
    Spawn();
    // A Cyrillic and a Latin line have to open her mouth equally wide. The two seconds of sampling
    // also outlast the line, so her voice must be off afterwards.
    for (const char* line : {"ДА!", "Ma!"}) {
        Say("NYRA", line);
        EXPECT_TRUE(Object("TalkingSound").IsActive());
        EXPECT_NEAR(Widest("MTH O", 2s), 61.75f, 0.01f);
        EXPECT_FALSE(Object("TalkingSound").IsActive());
    }
    Say("NYRA", "Aaaa");
    // Lets her line begin before the player's cuts it off. From then on her mouth stays shut,
    // although the player's line is full of vowels.
    RunFrames(3);
    Say("PLAYER", "Oooo");
    EXPECT_EQ(Widest("MTH O", 1s), 0.0f);
    // A line with nothing to pronounce does not start her voice at all.
    Say("NYRA", "...");
    EXPECT_FALSE(Object("TalkingSound").IsActive());

    // Eight seconds are enough to catch at least one full blink, and the eyes must be open again
    // within half a second.
    EXPECT_EQ(Widest("EYE Close", 8s), 100.0f);
    EXPECT_TRUE(RunUntil([&] { return Weight("EYE Close") == 0.0f; }, 0.5s));
}

TEST_F(NyraTest, HiddenOrStilledMidLineSheComesBackSilentWithHerMouthShut) {
    Spawn();
    auto& mouth = Find<Nyra::NyraMouthOpener>();
    // Two ways to interrupt her: the whole object goes inactive, or only the component that moves
    // her mouth is disabled. Each has to clean up by itself.
    const std::vector<std::function<void(bool)>> ways{
        [&](bool away) { TheNyra().Object().SetActive(!away); },
        [&](bool away) { mouth.SetEnabled(!away); },
    };
    for (const auto& away : ways) {
        // Long enough that she would still be speaking when she is taken away. The wait makes sure
        // that her mouth is really open by then.
        Say("NYRA", "Aaaaaaaaaaaaaaaa");
        ASSERT_TRUE(RunUntil([&] { return Weight("MTH O") > 20.0f; }, 0.5s));
        away(true);
        RunFrames(2);
        away(false);
        // She must not take the old line up again. Half a second would show a sound or a vowel
        // that came back.
        RunFor(0.5s);
        EXPECT_FALSE(Object("TalkingSound").IsActive());
        EXPECT_EQ(Weight("MTH O"), 0.0f);
        EXPECT_EQ(Weight("MTH E"), 0.0f);
    }
}

TEST_F(NyraTest, HerOutfitSurvivesARestartAndTheBeachSetKeepsItsSkinUnderAnyHat) {
    Spawn();
    // The hat goes on top of the beach set and does not replace it. The last name is unknown: it
    // is logged and leaves what she wears alone.
    for (const char* cloth : {"BeachSet", "SunHat", "Tutu"}) {
        TheNyra().NyraClothSwither().SwithCloth(cloth);
    }
    EXPECT_EQ(TimesLogged("Not founded cloth type by name: Tutu"), 1);
    Quit();

    Spawn();
    EXPECT_TRUE(Object("Bikini_Top").IsActive() && Object("SunHat").IsActive());
    EXPECT_FALSE(Object("Cardigan").IsActive() || Object("LooseHair").IsActive());
    // The hat came after the beach set, yet the body keeps the bare skin that the set needs; only
    // another outfit brings the dressed one back.
    EXPECT_THAT(Skin(), HasSubstr("SKIN"));
    TheNyra().NyraClothSwither().SwithCloth("Raincoat");
    EXPECT_THAT(Skin(), HasSubstr("BodyDressed"));
}

TEST_F(NyraTest, TheTalkHintHidesAtAnyInteractionAndHerMurmursDoNotRepeat) {
    Spawn();
    // Four showings, as many as there are murmurs, so each must be heard exactly once. The check
    // at the top of a round also shows that the interaction of the round before hid the hint.
    for (int showing = 0; showing < 4; ++showing) {
        EXPECT_FALSE(Object("TalkHint").IsActive());
        TheNyra().ClickHint().Show();
        RunFor(0.5s);
        // Seen from above, the sign has to be on the side of her that faces the player.
        EXPECT_LT(Angle(Flat(Object("TalkHint").Position() - Position()), Flat(PlayerPosition() - Position())), 1.0f);
        Get<WorldInteractions::InteractionService>().StartInteraction();
        Get<WorldInteractions::InteractionService>().EndInteraction();
        RunFor(0.5s);
    }
    for (const char* murmur : {"murmur1", "murmur2", "murmur3", "murmur4"}) {
        EXPECT_EQ(TimesPlayed(murmur), 1);
    }
}

TEST_F(NyraTest, TheLaterOfAShowAndAHideWinsHoweverCloseTheyComeAndTheSignNeverJumps) {
    Spawn();
    Nyra::ClickHint& hint = TheNyra().ClickHint();
    const SceneObject& sign = Object("TalkHint");
    // The largest change of the shown sign's size from one frame to the next, calls between frames included.
    float size = 0.0f;
    // The limit at the end follows from the tween. 0.2 s at 60 frames a second is 12 frames, and
    // quadratic easing is at most twice as fast as an even change, so one frame moves the size by
    // at most 2/12, about 0.167, just under 0.17.
    float largestStep = 0.0f;
    const auto run = [&](Duration time) {
        // Half a second is 30 frames. Rounding keeps a quotient that falls just short of a whole
        // number from losing one.
        for (auto frames = std::lround(time / Duration(frameTime)); frames > 0; --frames) {
            const bool wasShown = sign.IsActive();
            RunFrames();
            // Stores the new size even while the sign is hidden, but a step counts only if the
            // sign was shown both before and after the frame. Because size lives across calls of
            // run, a jump made by Show or Hide itself is caught as well.
            const float before = std::exchange(size, sign.LocalScale().x);
            if (wasShown && sign.IsActive()) {
                largestStep = std::max(largestStep, std::abs(size - before));
            }
        }
    };
    for (const bool showsLast : {true, false}) {
        // Both gaps are shorter than the 0.2 s tween, so the last call always arrives while the
        // one before it is still in motion.
        for (const Duration gap : {0.05s, 0.15s}) {
            // Each round starts from the state that its first call changes.
            showsLast ? hint.Show() : hint.Hide();
            run(0.5s);
            showsLast ? hint.Hide() : hint.Show();
            run(gap);
            showsLast ? hint.Show() : hint.Hide();
            run(0.5s);
            EXPECT_EQ(sign.IsActive(), showsLast) << gap.count();
            if (showsLast) {
                EXPECT_THAT(sign.LocalScale(), IsNear(One, 0.001f));
            }
        }
    }
    // At 60 frames a second, a full tween of 0.2 s with quadratic easing changes the size by a sixth at most.
    EXPECT_LT(largestStep, 0.17f);

    // A full sign takes the whole 0.2 s to go.
    hint.Show();
    RunFor(0.5s);
    hint.Hide();
    // Checked just before and just after the 0.2 s are over, at 0.18 s and 0.22 s.
    RunFor(0.18s);
    EXPECT_TRUE(sign.IsActive());
    RunFor(0.04s);
    EXPECT_FALSE(sign.IsActive());
}

TEST_F(NyraTest, TheLaterOfAShowAndAHideWinsWhileSheIsAway) {
    Spawn();
    Nyra::ClickHint& hint = TheNyra().ClickHint();
    for (const bool showsLast : {false, true}) {
        showsLast ? hint.Hide() : hint.Show();
        RunFor(0.5s);
        // The call that should win is made while she is inactive and her tweens may not run. It
        // must still decide what is seen once she is back, and a shown sign must be at full size.
        TheNyra().Object().SetActive(false);
        showsLast ? hint.Show() : hint.Hide();
        RunFor(0.5s);
        TheNyra().Object().SetActive(true);
        RunFor(0.5s);
        EXPECT_EQ(Object("TalkHint").IsActive(), showsLast);
        if (showsLast) {
            EXPECT_THAT(Object("TalkHint").LocalScale(), IsNear(One, 0.001f));
        }
    }
}

/// A player walking at her where she stands, in the shipped house.
struct WayCase {
    std::string name;
    Vec3 nyra;
    Vec3 player;
    // 0 looks along +z, 90 along +x and 180 along -z.
    float yaw;  ///< Where the player faces.
    // Held down together, so W with LeftShift runs.
    std::vector<Key> keys;
    /// Where the player must have got to, when they are to get past her.
    std::optional<Vec3> goal = std::nullopt;
};

/// The first of these places where she stands clear of the furniture.
Vec3 FirstClear(const NavMesh& mesh, Vec3 around, const std::vector<Vec3>& offsets) {
    // Clear means at least 0.15 m from the edge of the walkable mesh. The order of the offsets is
    // the order of preference.
    const auto clear = std::ranges::find_if(
        offsets, [&](Vec3 offset) { return mesh.DistanceToEdge(around + offset, 0.15f) >= 0.15f; });
    // With no clear place it falls back to the first offset, so the list must not be empty.
    return around + (clear != offsets.end() ? *clear : offsets.front());
}

// Nine hand-placed cases, then five for each way through each of four doorways: three with her in
// the doorway and two with her beside it. That makes 9 + 4 * 2 * 5 = 49. The corner and the narrow
// way have no goal, since the player is not expected to get past her there.
std::vector<WayCase> WayCases(const NavMesh& mesh) {
    std::vector<WayCase> cases{
        {"open floor, head-on", {3.5f, 0, 2.3f}, {3.5f, 0, 0.9f}, 0, {Key::W}, Vec3(3.5f, 0, 3.0f)},
        {"open floor, running head-on",
         {3.5f, 0, 2.3f},
         {3.5f, 0, 0.9f},
         0,
         {Key::W, Key::LeftShift},
         Vec3(3.5f, 0, 3.0f)},
        {"open floor, a little off her middle", {3.5f, 0, 2.3f}, {3.75f, 0, 0.9f}, 0, {Key::W}, Vec3(3.75f, 0, 3.0f)},
        {"open floor, sidestepping", {3.5f, 0, 2.3f}, {2.1f, 0, 2.3f}, 0, {Key::D}, Vec3(4.2f, 0, 2.3f)},
        {"open floor, backing", {3.5f, 0, 2.3f}, {3.5f, 0, 3.7f}, 0, {Key::S}, Vec3(3.5f, 0, 1.6f)},
        {"along a wall", {1.55f, 0, 2.0f}, {1.55f, 0, 0.9f}, 0, {Key::W}, Vec3(1.55f, 0, 2.7f)},
        {"along a wall, the other way", {1.55f, 0, 2.0f}, {1.55f, 0, 3.3f}, 180, {Key::W}, Vec3(1.55f, 0, 1.3f)},
        {"into a corner", {1.5f, 0, 1.1f}, {2.6f, 0, 2.2f}, -135, {Key::W}},
        {"at the end of a narrow way", {9.35f, 0, 5.3f}, {9.35f, 0, 3.9f}, 0, {Key::W}},
    };
    const std::vector<std::pair<std::string, Vec3>> doorways{{"Bathroom", {7.1f, 0, 1.3f}},
                                                             {"Bedroom", {7.1f, 0, 3.35f}},
                                                             {"Dining", {-0.1f, 0, 3.35f}},
                                                             {"Kitchen", {-4.9f, 0, 1.3f}}};
    for (const auto& [door, middle] : doorways) {
        for (const float side : {-1.0f, 1.0f}) {
            const std::string way = fmt::format("{} doorway, {}", door, side > 0 ? "eastwards" : "westwards");
            // All four doorways are crossed along x, so side is both the direction of walking and,
            // times 90, the yaw that faces it.
            const Vec3 across(side, 0, 0);
            // Starts 1.5 m before the middle of the doorway, or nearer if furniture is in the way
            // there.
            const Vec3 from = FirstClear(mesh, middle, {across * -1.5f, across * -1.3f, across * -1.1f});
            const Vec3 to = middle + across * 0.7f;
            const float yaw = side * 90.0f;
            // Places to stand next to the opening. An away of 1 is the side the player walks
            // towards, -1 the side the player comes from. Eastwards with 1, the first tried is
            // 0.65 m in x and 0.75 m in z from the middle.
            const auto beside = [&](float away) {
                std::vector<Vec3> offsets;
                for (const float along : {0.75f, -0.75f, 0.9f, -0.9f}) {
                    for (const float out : {0.65f, 0.8f}) {
                        offsets.push_back(across * (away * out) + Vec3(0, 0, along));
                    }
                }
                return FirstClear(mesh, middle, offsets);
            };
            // She is not always met dead centre: the player also comes in 8 degrees to either
            // side, with the goal unchanged.
            for (const float veer : {-8.0f, 0.0f, 8.0f}) {
                cases.push_back(
                    {fmt::format("{}, she in it, veering {}", way, veer), middle, from, yaw + veer, {Key::W}, to});
            }
            cases.push_back({way + ", she beside its far side", beside(1.0f), from, yaw, {Key::W}, to});
            cases.push_back({way + ", she beside its near side", beside(-1.0f), from, yaw, {Key::W}, to});
        }
    }
    return cases;
}

TEST_F(NyraTest, SheMakesWayForAPlayerWhoComesAtHerWhereverSheStands) {
    ResumeAt("ExploreBedroom");
    for (const char* door : {"Bathroom", "Bedroom", "Dining", "Kitchen"}) {
        // A locked door would stop the walk in its doorway, whatever she does.
        Find<Common::Door>("Door" + std::string(door)).SetLocked(false);
    }
    TheNyra().NyraClothSwither().SwithCloth("SunHat");  // Her widest.
    // The rooms that a point is in, or that the doorway it stands in joins.
    const auto roomsAt = [&](Vec3 point) {
        // Stays empty for a point inside a room. Within 0.3 m of a portal the doorway counts
        // instead, and the rooms that its box overlaps are returned, so that a place in a doorway
        // belongs to both sides.
        std::optional<Bounds> doorway;
        for (const auto& portal : GetWorld().FindAll<Portal>()) {
            // The height is replaced by 0.1 m, so that a point at floor level does not fall on or
            // below the bottom of a box.
            if (portal->WorldBox().DistanceTo(Vec3(point.x, 0.1f, point.z)) < 0.3f) {
                doorway = portal->WorldBox();
            }
        }
        std::set<std::string> names;
        for (const auto& room : GetWorld().FindAll<Room>()) {
            const Bounds box = room->WorldBox();
            if (doorway ? box.Overlaps(*doorway) : box.Contains(Vec3(point.x, 0.1f, point.z))) {
                names.insert(room->Object().Name());
            }
        }
        return names;
    };
    const NavMesh& mesh = *GetWorld().Service<Navigation>().Mesh();
    for (const WayCase& way : WayCases(mesh)) {
        SCOPED_TRACE(way.name);
        MovePlayerTo(way.player);
        Player().Object().SetRotation(Euler({0, way.yaw, 0}));
        TheNyra().StateMachine().ChangeState(NyraState::FollowPlayer);
        // Placed only after the change of state, so that she begins following from the spot the
        // case asks for. The half second lets her settle before anything is measured.
        TheNyra().Object().SetPosition(way.nyra);
        RunFor(0.5s);

        // A new watcher for each case, so that the extremes of one do not count against the next.
        Playtest::NyraWatch watch;
        for (const Key key : way.keys) {
            Submit(KeyEvent{key, true});
        }
        // The comma makes the condition false after each observation, so this watches every frame
        // of the full 2.5 s with the keys held.
        std::ignore = RunUntil([&] { return watch.Observe(GetWorld()), false; }, 2.5s);
        for (const Key key : way.keys) {
            Submit(KeyEvent{key, false});
        }
        // Goes on watching after the keys are released, to include what she does once the player
        // has stopped.
        std::ignore = RunUntil([&] { return watch.Observe(GetWorld()), false; }, 1.5s);

        const auto& seen = watch.Result();
        EXPECT_LE(seen.longestHold, 0.5f);
        EXPECT_LE(seen.longestAhead, 1.0f);
        EXPECT_LE(seen.longestWayOut, 1.5f);
        EXPECT_LE(seen.widestDetour, 0.05f);
        EXPECT_EQ(seen.onTheSpot, 0.0f);
        // Nothing of her comes within the camera's near plane, which reaches 0.05 m ahead and a little more to the
        // corners.
        EXPECT_GE(seen.nearest, 0.1f);
        EXPECT_LE(seen.fastestTurn, 305.0f);
        EXPECT_LE(seen.wayOuts, 2);
        if (way.goal) {
            // Positive once the player is beyond the goal, measured along the line from start to
            // goal; drifting sideways does not count. From z 0.9 to a goal at 3.0, standing at 3.2
            // gives 0.2 * 2.1 = 0.42 and passes, while 2.8 gives a negative value.
            EXPECT_GT(glm::dot(Flat(PlayerPosition()) - *way.goal, Flat(*way.goal - way.player)), 0.0f)
                << "the player got only to " << fmt::format("{:.2f} {:.2f}", PlayerPosition().x, PlayerPosition().z);
        }
        // She keeps to her room, or leaves the doorway that she stood in for a room that it joins.
        for (const auto& [from, to] : seen.walks) {
            const std::set<std::string> endRooms = roomsAt(to);
            // Exactly one room means that she does not end her walk in a doorway, where she would
            // still be in the way.
            EXPECT_EQ(endRooms.size(), 1) << fmt::format("{:.2f} {:.2f}", to.x, to.z);
            // The end must be among the rooms she started from. std::ranges::includes needs both
            // ranges sorted, which a std::set provides.
            EXPECT_TRUE(std::ranges::includes(roomsAt(from), endRooms)) << fmt::format("{:.2f} {:.2f}", to.x, to.z);
        }
    }
}

}  // namespace
}  // namespace Orvane::Tests
