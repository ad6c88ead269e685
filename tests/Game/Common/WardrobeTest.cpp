/*
 * Plays through visits to the wardrobe in the loaded house: earning it, trying on and selecting
 * pieces, unlocking by ad, and the moments at which it must stay shut. Resume() writes the save
 * before it loads the scene, because the quest and the earned state are read from there. The tests
 * then act through keys, clicks and the closet, and judge by the open panels, the button, the
 * labels and the pieces active on Nyra. Several load the scene twice to see what was really
 * stored.
 */
#include "Game/Hud/HudScreen.h"
#include "Game/Hud/Views/NyraCustomizationView.h"
#include "Game/Hud/Views/WardrobeButton.h"
#include "Game/Quests/MainGameQuestService.h"
#include "Game/WorldInteractions/CookingInteraction.h"
#include "Harness/PhoneTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using Nyra::NyraState;

class WardrobeTest : public PhoneTest {
protected:
    // Most visits here open with a key, so the phone is switched off before the game starts; the
    // ad test turns it back on before loading its scene.
    WardrobeTest() { options.isPhone = false; }

    /// Loads the house from a save in which the wardrobe has been earned, or not.
    void Resume(const std::string& quest, bool isEarned = true) {
        Platform().SetString("last_quest", quest);
        // The flag is stored the other way round: "false" means that the wardrobe has been earned,
        // as the first test confirms after its visit.
        Platform().SetString("QuestCompletedFlag", isEarned ? "false" : "true");
        LoadScene("GameScene");
        RunFrames(3);
    }

    void UseCloset() {
        MovePlayerTo(Object("NyraWardrobe").Position());
        Find<WorldInteractions::InteractiveObject>("Closet").Interact();
    }

    void ClickIn(std::string_view tab, std::string_view button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Click(*Object(tab).Find(button));
        }
    }

    // A count rather than a yes or no, so that a second panel opened over the first is noticed.
    std::size_t OpenPanels() { return GetWorld().FindAll<Hud::Views::NyraCustomizationView>().size(); }
    bool IsButtonShown() { return GetWorld().FindFirst<Hud::Views::WardrobeButton>() != nullptr; }
    std::string SelectLabel() { return Find<Text>("SelectLabel").GetText(); }
    std::string CurrentQuest() { return Get<Quests::BaseQuestService>().CurrentQuestId(); }
    // Looked up anew on each call, because Resume() replaces the scene and Nyra with it.
    Nyra::NyraBehaviour& TheNyra() { return *Get<Nyra::NyraFactory>().CurrentNyra(); }
    bool Wears(std::string_view piece) { return TheNyra().Object().Find(piece)->IsActive(); }
};

TEST_F(WardrobeTest, TheFirstVisitToTheClosetEarnsIt) {
    Resume("NyraCastomization", false);
    // Before it is earned, the key must do nothing.
    Press(Key::C);
    EXPECT_EQ(OpenPanels(), 0U);

    UseCloset();
    // Read after Interact(), so a turn made by the interaction itself is already included.
    const Vec3 facing = Player().Object().Forward();
    // On the first visit a text comes before the panel, so the test has to wait for it; the later
    // visit below finds the panel at once.
    ASSERT_TRUE(RunUntil([this] { return OpenPanels() == 1; }));
    RunFor(1s);
    EXPECT_THAT(PlayerPosition(), IsNear(Object("PlayerWardrobe").Position(), 0.1f));
    Click("WardrobeDone");
    RunFrames();
    EXPECT_EQ(CurrentQuest(), "ExploreDiningRoom");
    EXPECT_EQ(Platform().GetString("QuestCompletedFlag", ""), "false");
    EXPECT_TRUE(IsButtonShown());
    EXPECT_FALSE(Player().Movement().IsMovementLocked());
    EXPECT_LT(Angle(Player().Object().Forward(), facing), 1.0f) << "the player is let go as placed";
    // Or the first drag to look away, which begins on the closet, would open it again.
    EXPECT_FALSE(Find<WorldInteractions::InteractiveObject>("Closet").IsPlayerInReach());

    UseCloset();
    EXPECT_EQ(OpenPanels(), 1U) << "a later visit has no text before it";
    Click("WardrobeDone");
    // Two visits were made, but the quest step may be logged for the first alone.
    EXPECT_EQ(TimesLogged("[Name, NyraCastomization]"), 1);
}

TEST_F(WardrobeTest, ATabWhoseSelectButtonCannotShowItsLookIsAContentError) {
    // "Bare" can be clicked but has no Image to show a look on, so loading itself must fail with a
    // message that names the slot, the component and the button.
    EXPECT_THAT(ContentErrorOf([&] {
                    LoadObjects(R"({"name": "Slot", "template": "mixins/wardrobe_tab.json",
                                    "components": {"ClothType": {"buttonForSelectThisCloth": "Bare", "clothNamesInNyra": [
                                        {"clothNameInNyra": "Cardigan", "localizationParameters": {"table": "Ui", "key": "Cardigan"}}]}},
                                    "children": [{"name": "Bare", "components": {"RectTransform": {}, "Button": {}}}]})");
                }),
                AllOf(HasSubstr("Slot: ClothType"), HasSubstr(R"(expected an Image on "Bare")")));
}

TEST_F(WardrobeTest, SheKeepsWhatWasSelectedAndNotWhatWasTriedOn) {
    Resume("ExploreDiningRoom");
    Press(Key::C);
    ClickIn("ClothesTab", "NextCloth", 3);
    EXPECT_EQ(SelectLabel(), "Unlock");
    EXPECT_FALSE(Object("AdMarker").IsActive());
    // Away from a phone no ad is asked for: one click both unlocks the piece and puts it on.
    ClickIn("ClothesTab", "SelectCloth");
    EXPECT_EQ(SelectLabel(), "Wearing");
    ClickIn("ClothesTab", "NextCloth");
    ClickIn("HairTab", "Tab");
    ClickIn("HairTab", "NextCloth", 2);
    EXPECT_TRUE(Wears("Bikini_Top") && Wears("SunHat"));
    // The top and the hat were tried on without being selected, so closing brings back the
    // selected dress and the hair she had before.
    Click("WardrobeDone");
    EXPECT_TRUE(Wears("EveningDress") && Wears("LooseHair"));

    Press(Key::C);
    ClickIn("ClothesTab", "NextCloth", 4);
    // Quitting with the panel still open skips the closing step, so the piece being tried on must
    // not have reached the save by then.
    Quit();
    Resume("ExploreDiningRoom");
    EXPECT_TRUE(Wears("EveningDress"));
    EXPECT_FALSE(Wears("Bikini_Top"));
}

TEST_F(WardrobeTest, OnAPhoneOnlyAWatchedAdUnlocksAndThatIsStoredAtOnce) {
    options.isPhone = true;
    StartAds();
    Resume("ExploreDiningRoom");
    Click("WardrobeButton");
    ClickIn("ClothesTab", "NextCloth", 3);
    EXPECT_TRUE(Object("AdMarker").IsActive());

    ClickIn("ClothesTab", "SelectCloth");
    ASSERT_TRUE(RunUntil([this] { return IsAdUp(); }, 1s));
    RunFor(1s);
    // Closed after one second, the ad has not been watched to its end and must leave the piece
    // locked.
    CloseAd();
    ASSERT_FALSE(IsAdUp());
    EXPECT_EQ(SelectLabel(), "Unlock");

    ClickIn("ClothesTab", "SelectCloth");
    WatchAd();
    EXPECT_EQ(SelectLabel(), "Wearing");
    // The file is read while the game is still running, so the unlock cannot depend on being saved
    // at exit.
    EXPECT_THAT(ReadFile(options.dataFolder / "preferences.json").value_or(""),
                testing::ContainsRegex(R"("SaveClothKey_EveningDress": ?"ClothIsOpen")"));
}

TEST_F(WardrobeTest, APauseComesBackToTheOnePanel) {
    Resume("ExploreDiningRoom");
    Press(Key::C);
    // The first press pauses and the second resumes; each gets a second to settle.
    for (int i = 0; i < 2; ++i) {
        Press(Key::Escape);
        RunFor(1s);
    }
    EXPECT_FALSE(IsButtonShown());
    // The panel is open again, so the key must not add another one.
    Press(Key::C);
    EXPECT_EQ(OpenPanels(), 1U);
    EXPECT_TRUE(Get<Common::Cursor::ICursorService>().IsCursorShown());
    Click("WardrobeDone");
    RunFrames();
    EXPECT_EQ(OpenPanels(), 0U);
    EXPECT_TRUE(IsButtonShown());
}

TEST_F(WardrobeTest, ItDoesNotOpenOverTheCooking) {
    Resume("Cooking");
    ASSERT_TRUE(RunUntil([this] { return IsButtonShown(); }));
    Press(Key::C);
    Click("WardrobeDone");
    // A visit before the cooking starts is allowed, and it must give her back the state that she
    // had.
    EXPECT_EQ(TheNyra().StateMachine().CurrentStateKey(), NyraState::Cooking);

    RunFrames();
    // From here on the cooking is under way, and both the key and the button must be out of use.
    Find<WorldInteractions::CookingInteraction>().Interact();
    Press(Key::C);
    EXPECT_EQ(OpenPanels(), 0U);
    EXPECT_FALSE(IsButtonShown());
}

TEST_F(WardrobeTest, SheStillGetsToTheLastTalkAfterAVisitOnHerWayThere) {
    Resume("BringScissorToNyra");
    // She must still be on her way at this point, or the wait at the end would prove nothing.
    ASSERT_FALSE(TheNyra().InteractiveObject().CanInteract());
    Press(Key::C);
    ASSERT_EQ(OpenPanels(), 1U);
    Click("WardrobeDone");
    EXPECT_TRUE(RunUntil([this] { return TheNyra().InteractiveObject().CanInteract(); }));
}

TEST_F(WardrobeTest, ItIsShutInASecondPlaythroughAndUnderTheEnding) {
    for (const char* quest : {"ENDED", ""}) {
        Resume(quest);
        // The button can take a while to appear, so it gets six seconds before its absence counts.
        RunFor(6s);
        EXPECT_FALSE(IsButtonShown()) << quest;
        Press(Key::C);
        EXPECT_EQ(OpenPanels(), 0U) << quest;
    }
}

}  // namespace
}  // namespace Orvane::Tests
