/*
 * Walks through the story in the shipped scenes and checks what each quest changes: saved
 * progress, doors, the quest panel, maps, lights and cut scenes. ResumeAt() starts at a stored
 * quest, Use() and MovePlayerTo() act as the player, and CurrentQuest() tells how far the story
 * has come. Many steps finish over several frames, so the tests wait with RunUntil() instead of
 * checking at once. A few tests build small yards of their own, to see that faulty content is
 * refused by name. The fixture adds a geometric check that finds hints reaching through walls.
 */
#include "Engine/Animation/TimelineDirector.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/Room.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/GlitchEffect.h"
#include "Game/Hud/Views/PauseButtonView.h"
#include "Game/Quests/Act1/Act1MapSwitcher.h"
#include "Game/Quests/Act1/FlickeringLights.h"
#include "Game/Quests/QuestEndedView.h"
#include "Game/Quests/QuestView.h"
#include "Harness/StoryTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using namespace Quests;

class QuestsTest : public StoryTest {
protected:
    // Matches part of any text below the quest view, so callers can look for a counter such as
    // "0/3" or for a word stem.
    bool PanelShows(std::string_view words) {
        const auto texts = TheHud().GetView<QuestView>()->Object().GetComponentsInChildren<Text>();
        return std::ranges::any_of(texts,
                                   [&](const auto& text) { return text->GetText().find(words) != std::string::npos; });
    }

    std::string Saved(const std::string& key) { return Get<Preferences>().GetString(key, ""); }
    MapType Map() { return Get<Act1MapSwitcher>().MapType(); }

    /// The things whose hint the player could call up from another room, where the hint would show through the wall.
    /// `armedOnly` leaves out those that cannot be used now, such as parts already taken that lie inside another map.
    std::vector<std::string> HintsThroughWalls(bool armedOnly = false) {
        // Beyond a wall the player's middle stays half a wall and their own radius, 0.35 m, from the line between
        // the rooms, and their body reaches 0.3 m of that back towards the trigger.
        constexpr float Slack = 0.05f;
        std::vector<std::string> found;
        for (const auto& object : GetWorld().FindAll<WorldInteractions::InteractiveObject>()) {
            const auto trigger = object->Object().GetComponent<SphereCollider>();
            // Only things with a trigger sphere can raise a hint by nearness; the rest have
            // nothing to measure.
            if (!trigger || !trigger->IsTrigger() || (armedOnly && !object->CanInteract())) {
                continue;
            }
            const Bounds local = trigger->LocalBounds();
            // Heights are dropped from the centre here and from the room below, so distances are
            // measured on the floor plan.
            const Vec3 centre = object->Object().TransformPoint(local.Center()) * Vec3(1, 0, 1);
            // The local box is as wide as the sphere, so half its width is the radius. A width of
            // 2 at a scale of 1.5 gives 1.5.
            const float radius = local.Size().x / 2.0f * object->Object().Scale().x;
            for (const Room* room : Room::AllActive(GetWorld())) {
                const Bounds box = room->WorldBox();
                const Bounds floor{box.min * Vec3(1, 0, 1), box.max * Vec3(1, 0, 1)};
                // A room that holds the centre is the thing's own and does not count. With the
                // centre 1 m outside another room, a radius of 1.04 passes and one of 1.06 is
                // reported.
                if (!floor.Contains(centre) && floor.DistanceTo(centre) < radius - Slack) {
                    found.push_back(fmt::format("{} into {}", object->Object().Name(), room->Object().Name()));
                }
            }
        }
        return found;
    }
};

TEST_F(QuestsTest, MovingOnReportsSavesOpensDoorsAndRefreshesThePanel) {
    ResumeAt("Act1CheckTable");
    EXPECT_TRUE(Find<Common::Door>("DoorBedroom").IsLocked());
    EXPECT_FALSE(Find<WorldInteractions::InteractiveObject>("ItemReel").CanInteract());
    // Resuming a quest is not passing one, so loading gives neither the report nor the sound. Both
    // counts must be 0 for the sum to be.
    EXPECT_EQ(TimesLogged("QuestPassed") + TimesPlayed("quest_start"), 0);

    Use("Notes");
    ASSERT_TRUE(RunUntil([&] { return CurrentQuest() == "Act1CollectItems"; }));
    EXPECT_EQ(TimesLogged("Send QuestPassed with parameters: [Name, Act1CheckTable]"), 1);
    EXPECT_EQ(TimesPlayed("quest_start"), 1);
    EXPECT_EQ(Saved("last_quest_act1"), "Act1CollectItems");
    EXPECT_FALSE(Find<Common::Door>("DoorBedroom").IsLocked());
    EXPECT_TRUE(Find<Common::Door>("DoorBathroom").IsLocked());
    EXPECT_TRUE(PanelShows("0/3"));

    Use("ItemReel");
    // The second use must not count again: the panel shows 1/3 afterwards, not 2/3.
    Use("ItemReel");
    // The panel is already open, so it has to rewrite its text, counter included, when the
    // language changes.
    Get<Settings::SettingsModel>().SetLanguage("ru");
    EXPECT_TRUE(PanelShows("1/3"));
    EXPECT_TRUE(PanelShows("кухн"));
}

TEST_F(QuestsTest, ASavedHouseGameStartsWhereItShouldOrShowsTheEnding) {
    for (const auto& [saved, started] :
         {std::pair(" ", "Prologue"), {"ENDED", ""}, {"NoSuchQuest", ""}, {"ExploreBedroom", "ExploreBedroom"}}) {
        ResumeAt(saved);
        EXPECT_EQ(CurrentQuest(), started);
        // The ending view must be visible exactly when no quest is running, which here covers both
        // a finished story and an unknown quest name.
        EXPECT_EQ(TheHud().GetView<QuestEndedView>()->Object().IsActiveSelf(), CurrentQuest().empty());
    }
    EXPECT_EQ(TimesLogged("Send GameStarted"), 1);
    // This runs after the loop and so looks at the last case, ExploreBedroom, which has its own
    // starting place.
    EXPECT_THAT(PlayerPosition(), IsNear(Object("StartBedroom").Position(), 0.05f));
}

TEST_F(QuestsTest, AMissingOrDoubledMarkerFailsTheSceneAndIsNamed) {
    const std::string installer =
        R"({"components": {"QuestsInstaller": {"questServiceTemplate": "templates/quests/prologue.json"}}})";
    // The yard has no marker for this quest. The error must name the scene file as well as the
    // marker, so that an author can find the place.
    EXPECT_THAT(ContentErrorOf([&] { LoadYardWithHud(installer); }),
                testing::AllOf(HasSubstr("scenes/test1.json"), HasSubstr("\"PrologueExplore\"")));
    // The leading comma lets the text be appended to the installer as a further object; adding it
    // twice gives two markers with one id.
    const std::string point = R"(,{"components": {"QuestNyraSpawnPoint": {"id": "Twice"}}})";
    // The marker missing above is still missing here, yet the doubled id must be named. The file
    // is test2 because this is the second yard loaded.
    EXPECT_THAT(ContentErrorOf([&] { LoadYardWithHud(installer + point + point); }),
                testing::AllOf(HasSubstr("scenes/test2.json"), HasSubstr("\"Twice\"")));
}

TEST_F(QuestsTest, TheTutorialWantsLookingBeforeMovingAndAllowsNoPause) {
    LoadScene("PrologueScene");
    // Walking before looking must not count, or the quest would already have moved on at the check
    // below.
    Hold(Key::S, 3s);
    Press(Key::Escape);
    EXPECT_EQ(TheHud().State(), Hud::HudScreenState::Default);
    // The mouse moves 3 to the side in each of 120 frames, 360 in all. That fulfils the looking
    // part, but the quest stays until the player walks as well.
    for (int frame = 0; frame < 120; ++frame) {
        Submit(MouseMoveEvent{{}, {3, 0}});
        RunFrames();
    }
    EXPECT_EQ(CurrentQuest(), "CharacterControl");
    Hold(Key::S, 2s);
    EXPECT_EQ(CurrentQuest(), "PrologueExplore");
    EXPECT_TRUE(TheHud().GetView<Hud::Views::PauseButtonView>()->Object().IsActive());
}

TEST_F(QuestsTest, TheHouseIntroFreezesThePlayerBehindAGlitchThatThenGoes) {
    ResumeAt("");
    // The reference is kept so that the end of the test can see it turn empty once the volume is
    // destroyed.
    const Ref<PostProcessVolume> volume = Find<PostProcessVolume>("Glitch");
    // The key is held for a full second while the glitch shows, and the player must still stand at
    // the start.
    Hold(Key::W, 1s);
    EXPECT_GT(volume->GetDigitalGlitch()->intensity, 0.1f);
    EXPECT_THAT(PlayerPosition(), IsNear(Object("PlayerStart").Position(), 0.05f));
    RunFor(3s);
    EXPECT_FALSE(volume);
    EXPECT_EQ(CurrentQuest(), "FindNyra");
}

TEST_F(QuestsTest, TheTapeBehindTheGrilleTurnsAndTheFireFlickersFromTheStart) {
    ResumeAt("ExploreDiningRoom");
    const SceneObject& reel = Object("VentilationReel1");
    const SceneObject& flame = Object("FireFlame2");
    const Vec3 axle = reel.Position();
    const Quat turnedFrom = reel.Rotation();
    const Vec3 flameSize = flame.LocalScale();
    // One second is a sixth of a turn, 360 / 6 = 60 degrees. The inverse of the first rotation
    // leaves just the turn made since.
    RunFor(1s);
    // The full reel turns once in six seconds, and about its axle.
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(turnedFrom) * reel.Rotation())), 60.0f, 2.0f);
    EXPECT_THAT(reel.Position(), IsNear(axle, 0.001f));
    EXPECT_NE(flame.LocalScale(), flameSize);
    // The flame changes size but stays within a quarter of its normal scale.
    EXPECT_THAT(flame.LocalScale(), IsNear(One, 0.25f));
}

TEST_F(QuestsTest, NyraAppearsOnlyOutOfSightAndNeverOverARunningInteraction) {
    ResumeAt("FindNyra");
    RunFor(1s);
    // The interaction begins before the player turns round, so when she is out of sight it alone
    // holds her back.
    Get<WorldInteractions::InteractionService>().StartInteraction();
    Player().Object().SetRotation(Euler({0, 180, 0}));
    RunFor(1s);
    EXPECT_FALSE(Get<Nyra::NyraFactory>().CurrentNyra());

    Get<WorldInteractions::InteractionService>().EndInteraction();
    // A single frame after the interaction ends is enough for her to appear.
    RunFrames();
    EXPECT_EQ(TheNyra().StateMachine().CurrentStateKey(), Nyra::NyraState::CutsceneMode);
}

TEST_F(QuestsTest, NothingCanBeUsedWhileAQuestsOwnTextPrints) {
    ResumeAt("GoToKitchen");
    Use("Stove");
    ASSERT_TRUE(RunUntil([&] { return CurrentQuest() == "Cooking"; }));
    // The plant is switched on by hand, so a refusal can only come from the text that is printing.
    Find<WorldInteractions::InteractiveObject>("DiningPlant").SetCanInteract(true);
    Use("DiningPlant");
    EXPECT_FALSE(Find<WorldInteractions::InteractiveObject>("DiningPlant").IsInteracting());
    // The lock must also be released afterwards, or the player would be stuck once the text is
    // done.
    EXPECT_TRUE(RunUntil([&] { return !Player().Movement().IsMovementLocked(); }));
    EXPECT_FALSE(Get<WorldInteractions::InteractionService>().IsInteracting());
}

TEST_F(QuestsTest, ACutSceneHidesThePlayerNyraAndThePanelsAndGivesThemBack) {
    ResumeAt("FindScissor");
    Use("Scissors");
    RunFor(6s);
    Press(Key::Escape);
    EXPECT_EQ(TheHud().State(), Hud::HudScreenState::Default);
    // Being a lambda, this reads the three states anew on each call, once during the cut scene and
    // once after it.
    const auto shown = [&] {
        return std::array{Player().Object().IsActive(), TheNyra().Object().IsActive(),
                          TheHud().GetView<QuestView>()->Object().IsActive()};
    };
    EXPECT_THAT(shown(), testing::Each(false));
    ASSERT_TRUE(RunUntil([&] { return CurrentQuest() == "BringScissorToNyra"; }));
    EXPECT_THAT(shown(), testing::Each(true));
    EXPECT_FALSE(IsCursorShown());
}

TEST_F(QuestsTest, TheTeleporterTurnsTheHouseScaryAndTheLampsFlickerUntilTheBreaker) {
    ResumeAt("Act1GoToTeleport");
    // The brightness is taken before the house changes and serves as the measure for flickering:
    // any other value counts.
    const float steady = Find<Light>("FlickerLight1").Intensity();
    MovePlayerTo(Object("Teleporter").Position());
    // Arriving is not enough by itself; the map changes a little later, within the two seconds
    // allowed below.
    EXPECT_EQ(Map(), MapType::Standard);
    ASSERT_TRUE(RunUntil([&] { return CurrentQuest() == "Act1RestartElectricity"; }, 2s));
    EXPECT_EQ(Map(), MapType::Scary);
    EXPECT_TRUE(Get<RenderSettings>().fog);
    EXPECT_EQ(Get<RenderSettings>().ambientIntensity, 0.65f);

    const auto isFlickering = [&] { return Find<Light>("FlickerLight1").Intensity() != steady; };
    EXPECT_TRUE(RunUntil(isFlickering));
    EXPECT_FALSE(Object("BreakerReady").IsActive());
    Use("Breaker");
    // The lever is thrown and the lamp turns green before the lights steady.
    const auto& throwing = Find<TimelineDirector>("ResettingTheBreaker");
    ASSERT_TRUE(RunUntil([&] { return !throwing.IsPlaying(); }, 2s));
    EXPECT_TRUE(Object("BreakerReady").IsActive());
    EXPECT_FALSE(Object("BreakerFault").IsActive());
    EXPECT_LT(Angle(Object("BreakerLever").Rotation(), Object("LeverOn").Rotation()), 1.0f);
    // Five seconds without a single deviation show that the lamp is back at its old brightness for
    // good, not just passing through it.
    EXPECT_FALSE(RunUntil(isFlickering, 5s));
}

TEST_F(QuestsTest, NoHintCanBeCalledUpFromBehindAWall) {
    ResumeAt("Act1CollectItems");
    EXPECT_THAT(HintsThroughWalls(), IsEmpty());
    ResumeAt("Act1FindBatteries");
    EXPECT_THAT(HintsThroughWalls(), IsEmpty());
    // Taking this battery switches to the corridor map, so the check is repeated there, limited to
    // things that can be used now.
    Use("BathroomBattery");
    EXPECT_THAT(HintsThroughWalls(true), IsEmpty());
    ResumeAt("ExploreHall");
    EXPECT_THAT(HintsThroughWalls(), IsEmpty());
}

TEST_F(QuestsTest, TheBathroomBatteryGrowsACorridorThatBendsTheViewAndFadesItsTexts) {
    ResumeAt("Act1FindBatteries");
    EXPECT_EQ(Find<Text>("MirrorPoint").GetColor().a, 0.0f);
    // The marker's height is dropped and the player put one unit in front of it, near enough for
    // the text to be fully visible.
    MovePlayerTo(Object("MirrorPoint").Position() * Vec3(1, 0, 1) - WorldForward);
    EXPECT_EQ(Find<Text>("MirrorPoint").GetColor().a, 1.0f);

    Use("BathroomBattery");
    EXPECT_EQ(Map(), MapType::Corridor);
    // Halfway along the corridor the view is bent by -0.5; the third text is near enough to show,
    // while the fifth is still invisible.
    MovePlayerTo((Object("CorridorStart").Position() + Object("CorridorEnd").Position()) / 2.0f);
    EXPECT_NEAR(Find<PostProcessVolume>("CorridorMap").GetLensDistortion()->intensity, -0.5f, 0.01f);
    EXPECT_GT(Find<Text>("CorridorText3").GetColor().a, 0.9f);
    EXPECT_EQ(Find<Text>("CorridorText5").GetColor().a, 0.0f);

    Use("KitchenBattery");
    EXPECT_EQ(Map(), MapType::Scary);
    // The battery on the table is hidden by a scale of zero, and using the machine brings it to
    // full size within a second.
    EXPECT_EQ(Object("TableBattery1").LocalScale(), Zero);
    Use("Machine");
    RunFor(1s);
    EXPECT_EQ(Object("TableBattery1").LocalScale(), One);

    MovePlayerTo(Object("Teleporter").Position());
    // The end of the act is already saved before the main map loads.
    EXPECT_EQ(Saved("last_quest_act1"), "ACT1_ENDED");
    EXPECT_TRUE(RunUntil([&] { return GetWorld().SceneName() == "MainMap"; }, 2s));
}

}  // namespace
}  // namespace Orvane::Tests
