/*
 * Plays the radio and dance minigames in the shipped house, each test once as desktop and once as
 * phone. Resume() stores a quest and loads the house, Use() walks up to an object and waits for
 * its panel, and clicks then drive the minigame. ExpectFreePlay() is the shared check of whether
 * the player has been locked in or let go again. Quest progress and the dance flag live in the
 * platform's saved strings, so they must be written before the scene loads.
 */
#include "Engine/Services/LocalDevice.h"
#include "Game/Character/Input/MobileInput.h"
#include "Game/Quests/MainGameQuestService.h"
#include "Harness/HudTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using Hud::HudScreenState;
using Nyra::NyraState;

/// The shipped house, on a desktop and on a phone.
class DanceAndRadioTest : public HudTest, public testing::WithParamInterface<bool> {
protected:
    static constexpr const char* Flag = "QuestCompletedFlagInDancing";

    // The platform is chosen in the constructor, before a test body first touches the game.
    DanceAndRadioTest() { options.isPhone = GetParam(); }

    Platforms::IPlatform& Platform() { return Get<Platforms::IPlatform>(); }
    Nyra::NyraBehaviour& TheNyra() { return *Get<Nyra::NyraFactory>().CurrentNyra(); }
    NyraState StateOfNyra() { return TheNyra().StateMachine().CurrentStateKey(); }
    std::string CurrentQuest() { return Platform().GetString("last_quest", ""); }
    bool IsBusy() { return Get<WorldInteractions::InteractionService>().IsInteracting(); }

    void Resume(const std::string& quest) {
        Platform().SetString("last_quest", quest);
        LoadScene("GameScene");
        RunFrames(3);
    }

    /// Waits through its text until the button is on the screen.
    void Use(std::string_view object, std::string_view button) {
        // The player is put 1.2 units from the object, on the side its forward axis points away
        // from, and at floor height.
        MovePlayerTo(Flat(Object(object).Position() - Object(object).Forward() * 1.2f));
        Find<WorldInteractions::InteractiveObject>(object).Interact();
        // The button may not exist until the panel is built, so it is looked up before its state
        // is read. A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(RunUntil([&] { return GetWorld().FindObject(button) && Object(button).IsActive(); }));
        RunFrames(2);
    }

    void PauseAndResume() {
        Click("PauseButton");
        ASSERT_EQ(TheHud().State(), HudScreenState::Pause);
        RunFor(3s);
        Click("Resume");
        RunFor(1s);
        ASSERT_EQ(TheHud().State(), HudScreenState::Default);
    }

    // The first three checks ask for signs of being busy, so each must differ from isFree. On a
    // phone the touch controls show during free play, on a desktop the cursor shows only outside
    // it.
    void ExpectFreePlay(bool isFree) {
        EXPECT_NE(IsBusy(), isFree);
        EXPECT_NE(Player().Movement().IsMovementLocked(), isFree);
        const auto& ads = Get<Common::AdAvailabilityService>();
        EXPECT_NE(ads.IsDanceMinigameActive() || ads.IsRadioMinigameActive(), isFree);
        if (options.isPhone) {
            EXPECT_EQ(Find<Character::Input::MobileInput>().IsShown(), isFree);
        } else {
            EXPECT_NE(IsCursorShown(), isFree);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, DanceAndRadioTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "Phone" : "Desktop"; });

TEST_P(DanceAndRadioTest, TheRadioIsTunedStepByStepAndPlaysOn) {
    // The phone is one whose user writes numbers with a decimal comma.
    const std::string point = GetParam() ? "," : ".";
    Get<LocalDevice>().SetDecimalSeparator(point[0]);
    Resume("FixedRadio");
    EXPECT_EQ(TimesPlayed("radio1"), 0);
    Use("Radio", "RadioNext");
    EXPECT_EQ(TimesPlayed("radio1"), 1);
    EXPECT_FALSE(Object("RadioPrevious").IsActive());

    Click("RadioNext");
    // The text is read in mid-glide, somewhere from 88.00 to 89.99. The brackets around the
    // separator keep a point from matching any character.
    EXPECT_THAT(Find<Text>("Frequency").GetText(), testing::MatchesRegex("8[89][" + point + "][0-9][0-9]"));
    // This click comes while the needle still moves and must be ignored, so the glide ends at
    // 91.15, one station on, not two.
    Click("RadioNext");
    PauseAndResume();
    RunFor(1s);
    EXPECT_EQ(Find<Text>("Frequency").GetText(), "91" + point + "15") << "a click during a glide does nothing";
    ExpectFreePlay(false);

    // From the second station these clicks lead to 1, 2, 3, 4 and 5. Each wait lets the glide
    // finish, since a click during one is lost. The fifth station ends the minigame and keeps
    // playing.
    for (const char* button : {"RadioPrevious", "RadioNext", "RadioNext", "RadioNext", "RadioNext"}) {
        ASSERT_EQ(TheHud().State(), HudScreenState::Default);
        Click(button);
        RunFor(1.5s);
    }
    EXPECT_EQ(TheHud().State(), HudScreenState::TextPrinting);
    EXPECT_EQ(GetWorld().FindObject("RadioPanel"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return CurrentQuest() == "DancingWithNyraMiniGame"; }));
    ExpectFreePlay(true);
    EXPECT_EQ(Find<AudioSource>("Radio").Clip()->Path(), "sounds/radio5.ogg");
    EXPECT_TRUE(Find<AudioSource>("Radio").IsPlaying());
}

TEST_P(DanceAndRadioTest, LeavingTheFirstDanceInMidSongEndsItAndMovesTheStoryOn) {
    Resume("DancingWithNyraMiniGame");
    Use("TapePlayer", "DanceStart");
    EXPECT_THAT(PlayerPosition(), IsNear(Object("PlayerDance").Position(), 0.1f));
    Click("DanceStart");
    // Escape must not open the pause menu during the first dance; the replay test below does allow
    // a pause.
    Press(Key::Escape);
    RunFor(2s);
    EXPECT_EQ(TheHud().State(), HudScreenState::DancingWithNyraMiniGame);
    EXPECT_EQ(StateOfNyra(), NyraState::DancingFirst);
    ExpectFreePlay(false);

    Click("DanceDone");
    EXPECT_EQ(Find<AudioSource>("Music").Clip()->Path(), "music/house.ogg");
    EXPECT_EQ(StateOfNyra(), NyraState::FollowPlayer);
    // The animator flag is checked besides the state, as a flag left set could keep her dancing
    // while she follows the player.
    EXPECT_FALSE(TheNyra().Animator().GetBool(Nyra::NyraAnimatorHashes::IsDancingFirst));
    ASSERT_TRUE(RunUntil([&] { return CurrentQuest() == "ExploreBathroom"; }));
    EXPECT_EQ(Platform().GetString(Flag, ""), "false");
    ExpectFreePlay(true);

    // The replay is left before a song is picked, which must free the player as well.
    Use("TapePlayer", "DanceStart");
    Click("DanceDone");
    ExpectFreePlay(true);

    Resume("");
    EXPECT_EQ(Platform().GetString(Flag, ""), "true");
    EXPECT_FALSE(Find<WorldInteractions::InteractiveObject>("TapePlayer").CanInteract());
}

TEST_P(DanceAndRadioTest, AReplaySurvivesAPauseAndLeavesTheLastTalkWithinReach) {
    // With the flag at "false" the tape player can be used, so it is written before the scene
    // loads.
    Platform().SetString(Flag, "false");
    Resume("BringScissorToNyra");
    // This guards the last check: it proves something only if she cannot be talked to yet.
    ASSERT_FALSE(TheNyra().InteractiveObject().CanInteract()) << "she should still be on her way";
    Use("TapePlayer", "DanceStart");
    Click("DanceStart");
    Click("Song1");
    PauseAndResume();
    ExpectFreePlay(false);
    // The song is left to end by itself, which brings the song list back and returns her to Idle
    // until the next pick.
    ASSERT_TRUE(RunUntil([&] { return Object("Songs").IsActive(); }, 70s));
    EXPECT_EQ(StateOfNyra(), NyraState::Idle);
    Click("Song2");
    EXPECT_EQ(StateOfNyra(), NyraState::DancingSecond);

    Click("DanceDone");
    ExpectFreePlay(true);
    EXPECT_EQ(GetWorld().FindObject("DancePanel"), nullptr);
    EXPECT_EQ(CurrentQuest(), "BringScissorToNyra");
    MovePlayerTo(Object("StartDining").Position());
    // She has to complete her way after the replay; a dance that broke it off would leave the last
    // talk out of reach and the story stuck.
    EXPECT_TRUE(RunUntil([&] { return TheNyra().InteractiveObject().CanInteract(); }, 30s));
}

}  // namespace
}  // namespace Orvane::Tests
