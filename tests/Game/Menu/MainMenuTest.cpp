/*
 * Runs the shipped main menu against saved preferences, languages, ads and remote values, and
 * checks where its buttons lead and what it reports. Stored progress is written to the preferences
 * file while the application is down, so that the next load reads it; the story scenes are empty,
 * so that leaving the menu shows only in the scene's name. OpenMenu waits for the intro to finish,
 * while tests about the intro or the first frame load the scene themselves.
 */
#include "Engine/Ui/UiFrame.h"
#include "Game/Settings/SettingsModel.h"
#include "Harness/PhoneTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

/// The shipped menu, in front of story scenes that are empty.
class MainMenuTest : public PhoneTest {
protected:
    void SetUpApplication(Application& application) override {
        // The base class sets up first; the scenes are then added to the finished application.
        PhoneTest::SetUpApplication(application);
        WriteAsset("empty.json", R"({"objects": []})");
        for (const char* scene : {"PrologueScene", "Act1Scene", "GameScene"}) {
            application.GetWorld().AddScene(scene, "empty.json");
        }
    }

    /// Returns when everything has slid in.
    void OpenMenu() {
        LoadScene("MenuScene");
        // The intro brings in the logo by 1.5 s and the buttons by 3 s. A click on a button made
        // earlier could miss it.
        RunFor(3s);
    }

    void ClickAndWait(std::string_view name) {
        Click(name);
        RunFor(1s);
    }

    void Save(std::string_view preferences) {
        // The application must be closed before the file is written, so that the running one
        // neither keeps its old values nor writes them over these.
        Quit();
        WriteFileAtomically(options.dataFolder / "preferences.json", preferences);
    }

    // Looks only at the x of one corner, so it notices what is parked beyond the left edge of the
    // screen and nothing else.
    bool IsOnScreen(std::string_view name) { return UiFrame::Of(Object(name)).ScreenCorners()[2].x > 0.0f; }
    std::string TextOf(std::string_view name) { return Find<Text>(name).GetText(); }
};

TEST_F(MainMenuTest, ContinueLeadsToWhereTheStoryStands) {
    // Each row pairs the stored progress with the scene after the click. A finished prologue alone
    // is not enough to continue and stays in the menu, a quest of act 1 on top of it leads to
    // Act1Scene, and a finished act 1 leads to GameScene even with no quest stored.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({})", "MenuScene"},
        {R"({"PrologueCompleted": 1})", "MenuScene"},
        {R"({"PrologueCompleted": 1, "last_quest_act1": "CheckTable"})", "Act1Scene"},
        {R"({"Act1Completed": 1})", "GameScene"},
        {R"({"last_quest": "ENDED"})", "PrologueScene"},
    };
    for (const auto& [saved, scene] : cases) {
        Save(saved);
        OpenMenu();
        Click("Continue");
        EXPECT_EQ(GetWorld().SceneName(), scene) << saved;
        // Where there is nothing to continue, the click adds no report and the one from loading is
        // still the last.
        EXPECT_THAT(Reports().back(),
                    HasSubstr(GetWorld().SceneName() == "MenuScene" ? "GameLoaded" : "GameContinued"));
    }
}

TEST_F(MainMenuTest, ANewGameAsksBeforeWipingTheStoryAndKeepsEverythingElse) {
    Save(R"({"PrologueCompleted": 1, "Act1Completed": 1, "last_quest": "Cooking", "last_quest_act1": "ENDED",
             "GameEnded": "true"})");
    OpenMenu();
    ClickAndWait("NewGame");
    // Clicked while the question is up. Act 1 is finished in this save, so a click that got
    // through would load GameScene.
    ClickAndWait("Continue");
    ClickAndWait("No");
    ASSERT_EQ(GetWorld().SceneName(), "MenuScene");
    EXPECT_EQ(Platform().GetString("last_quest", ""), "Cooking");

    ClickAndWait("NewGame");
    Click("Yes");
    EXPECT_EQ(GetWorld().SceneName(), "PrologueScene");
    // Read from the file itself, to show that the progress is already gone from disk when the new
    // scene starts.
    EXPECT_THAT(ReadFile(options.dataFolder / "preferences.json").value_or(""), testing::Not(HasSubstr("Cooking")));
    // The fallback is true, so a result of false means that false is what is stored.
    EXPECT_FALSE(Platform().GetBool("PrologueCompleted", true));
    EXPECT_EQ(Platform().GetString("GameEnded", ""), "true");

    // With nothing left to lose it does not ask.
    OpenMenu();
    Click("NewGame");
    EXPECT_EQ(GetWorld().SceneName(), "PrologueScene");
    // Opening the menu a second time adds no further GameLoaded.
    EXPECT_THAT(Reports(),
                ElementsAre(HasSubstr("GameLoaded"), HasSubstr("GameRestarted"), HasSubstr("GameRestarted")));
}

TEST_F(MainMenuTest, OpensWithTheCursorAndRunningTimeAndShowsItsButtonsAfterTheIntro) {
    options.isPhone = false;
    // Starts from what a game scene can leave behind, a locked cursor and stopped time. The menu
    // must undo both.
    Get<Input>().SetCursorLocked(true);
    Get<Clock>().SetTimeScale(0.0f);
    LoadScene("MenuScene");
    EXPECT_FALSE(Get<Input>().IsCursorLocked());
    EXPECT_EQ(TimesPlayed("music/menu"), 1);
    EXPECT_FALSE(IsOnScreen("Logo"));
    EXPECT_EQ(Object("SDL").LocalScale(), Zero);

    RunFor(1.5s);
    EXPECT_TRUE(IsOnScreen("Logo"));
    EXPECT_FALSE(IsOnScreen("NewGame"));

    RunFor(1.5s);
    EXPECT_TRUE(IsOnScreen("NewGame"));
    EXPECT_FALSE(IsOnScreen("Back"));
    EXPECT_FALSE(Object("SupportUs").IsActive());
    EXPECT_THAT(Object("Camera").Position(), IsNear(Object("MenuCameraTo").Position(), 0.001f));
}

TEST_F(MainMenuTest, OnlyAButtonThatWorksGrowsUnderThePointer) {
    options.isPhone = false;
    OpenMenu();
    // Puts the pointer on the middle of the object and waits for the size to settle.
    const auto hover = [this](std::string_view name) {
        Submit(MouseMoveEvent{UiFrame::Of(Object(name)).ScreenCenter()});
        RunFor(0.3s);
    };
    hover("NewGame");
    EXPECT_GT(Object("NewGame").LocalScale().x, 1.0f);
    // With no saved story, Continue does not work and so must not grow. Moving here also takes the
    // pointer off NewGame, which has to return to exactly its normal size.
    hover("Continue");
    EXPECT_EQ(Object("NewGame").LocalScale(), One);
    EXPECT_EQ(Object("Continue").LocalScale(), One);
}

TEST_F(MainMenuTest, TheLanguagePanelWrapsRoundTranslatesTheMenuAndIsRemembered) {
    OpenMenu();
    ClickAndWait("Language");
    EXPECT_FALSE(IsOnScreen("NewGame"));
    // Starting from English, the first of two languages, Previous wraps to the last one, Next
    // wraps back to the first, and the next Next goes to Russian without wrapping.
    for (const auto& [arrow, name] :
         {std::pair("PreviousLanguage", "Русский"), {"NextLanguage", "English"}, {"NextLanguage", "Русский"}}) {
        Click(arrow);
        EXPECT_EQ(TextOf("LanguageName"), name);
    }
    EXPECT_EQ(TextOf("Version"), "Версия " + LocalDevice::Version());
    ClickAndWait("Back");
    EXPECT_TRUE(IsOnScreen("NewGame"));
    EXPECT_EQ(TextOf("NewGame"), "Новая игра");

    Quit();
    OpenMenu();
    EXPECT_EQ(TextOf("LanguageName"), "Русский");
}

TEST_F(MainMenuTest, ASlipInTheVersionsTranslationIsLoggedOnceAndShownAsItStands) {
    // A brace that is not closed, one that is not opened, an argument that does not exist, and a
    // format that a string does not have.
    for (const char* slip : {"Версия {0", "Версия 0}", "Версия {1}", "Версия {0:q}"}) {
        for (const char* language : {"en", "ru"}) {
            Quit();
            // Doubled braces come out of fmt::format as single ones, so the English mask becomes
            // "Version {0}". The slip is an argument and goes in unchanged.
            WriteAsset("strings/Slips.json",
                       fmt::format(R"({{"Version": {{"en": "Version {{0}}", "ru": "{}"}}}})", slip));
            Get<Settings::SettingsModel>().SetLanguage(language);
            LoadObjects(R"({"name": "Version", "template": "templates/ui/label.json",
                            "components": {"VersionLabel": {"mask": {"table": "Slips", "key": "Version"}}}})");
            // Found as the label loads, whichever language is shown.
            EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("strings/Slips.json: Version"), HasSubstr(R"("ru")"),
                                                        HasSubstr(slip))))
                << language;

            // The faulty Russian mask does not spoil the English one, and changing between the two
            // logs nothing more: the error belongs to loading.
            Get<Settings::SettingsModel>().SetLanguage("en");
            EXPECT_EQ(TextOf("Version"), "Version " + LocalDevice::Version());
            Get<Settings::SettingsModel>().SetLanguage("ru");
            // A mask that cannot be filled in is shown raw, without the version.
            EXPECT_EQ(TextOf("Version"), slip);
            EXPECT_THAT(TakeErrors(), IsEmpty()) << language;
        }
    }
}

TEST_F(MainMenuTest, AnUnlistedLanguageStepsToTheFirstListedOne) {
    Get<Settings::SettingsModel>().SetLanguage("fi");
    OpenMenu();
    ClickAndWait("Language");
    Click("NextLanguage");
    EXPECT_EQ(Get<Settings::SettingsModel>().Language(), "en");
}

TEST_F(MainMenuTest, ALinkReportsItsUseAndOpensItsPage) {
    OpenMenu();
    std::string opened;
    // Catches the address in place of a browser; the handle stays in a local so that it is still
    // subscribed when the click comes.
    const Subscription browser = Get<LocalDevice>().UrlOpened.Subscribe([&](const std::string& url) { opened = url; });
    Click("FreeType");
    EXPECT_EQ(opened, "https://freetype.org");
    EXPECT_THAT(Reports().back(), HasSubstr("LinkFreeType"));
}

TEST_F(MainMenuTest, OnceTheStoryHasEndedAWatchedAdEarnsAThankYou) {
    StartAds();
    OpenMenu();
    // The story has not ended yet, so this click starts no ad.
    Click("SupportUs");
    EXPECT_FALSE(IsAdUp());

    Platform().SetString("GameEnded", "true");
    // The menu is loaded again after the flag is set. The first ad is then closed early and earns
    // nothing; the second is watched to its end.
    OpenMenu();
    Click("SupportUs");
    CloseAd();
    EXPECT_FALSE(Object("ThankWindow").IsActive());
    Click("SupportUs");
    WatchAd();
    EXPECT_TRUE(Object("ThankWindow").IsActive());
    Click("CloseThanks");
    EXPECT_FALSE(Object("ThankWindow").IsActive());

    // The ad outlives the menu that asked for it.
    Click("SupportUs");
    // Replaces the menu while its ad is still up. The reward arrives afterwards and must not open
    // the window of the new menu.
    OpenMenu();
    WatchAd();
    EXPECT_FALSE(Object("ThankWindow").IsActive());
}

TEST_F(MainMenuTest, ARemoteValueTakesTheStringOfLightsDown) {
    // Only the exact lower-case "off" switches the decoration off; "OFF" leaves it on.
    for (const auto& [value, isLit] : {std::pair("off", false), {"on", true}, {"OFF", true}}) {
        Quit();
        Serve(fmt::format(R"({{"MenuLights": "{}"}})", value));
        // The value has to be served before the boot that asks for it, and the frames let it
        // arrive before the menu is loaded.
        Platform().OnBoot();
        RunFrames();
        LoadScene("MenuScene");
        EXPECT_EQ(Object("MenuDecoration").IsActive(), isLit) << value;
    }
}

}  // namespace
}  // namespace Orvane::Tests
