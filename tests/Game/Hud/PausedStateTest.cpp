/*
 * Opens and closes the pause menu and checks that everything it takes over is given back: the time
 * scale, the cursor, the touch controls and clicks on the world. Open and Resume wait out the
 * transitions and assert the state they end in; tests about interrupted transitions press the keys
 * themselves. Settings are changed by clicking the sliders and read back from the model, also
 * after a restart.
 */
#include "Game/Character/Input/MobileInput.h"
#include "Game/Hud/Views/PausedView.h"
#include "Harness/HudTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using Character::Input::MobileInput;
using Settings::SettingsModel;
using enum Hud::HudScreenState;

class PausedStateTest : public HudTest {
protected:
    // RunFor goes on although pausing sets the time scale to 0. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void Open() {
        options.isPhone ? Click("PauseButton") : Press(Key::Escape);
        RunFor(1s);
        ASSERT_EQ(TheHud().State(), Pause);
    }

    void Resume() {
        Click("Resume");
        RunFor(0.8s);
        ASSERT_EQ(TheHud().State(), Default);
    }

    // Goes along one edge of the track, from corner 0 to corner 3: a fraction of 0.1 clicks a
    // tenth of the way.
    void ClickSlider(std::string_view row, float fraction) {
        const auto track = UiFrame::Of(*Object(row).Find("Track")).ScreenCorners();
        ClickAt(Lerp(track[0], track[3], fraction));
    }

    std::string Amount(std::string_view row) { return Object(row).Find("Amount")->GetComponent<Text>()->GetText(); }
    float TimeScale() { return Get<Clock>().TimeScale(); }

    // Gives the main menu button a scene to lead to. Call it before that scene is loaded.
    void AddMenuScene() {
        WriteAsset("scenes/empty.json", R"({"objects": []})");
        GetWorld().AddScene("MenuScene", "scenes/empty.json");
    }
};

TEST_F(PausedStateTest, StopsTimeAndASecondEscapeDoesNotDelayTheResume) {
    LoadYardWithHud();
    Open();
    EXPECT_EQ(TimeScale(), 0.0f);
    Press(Key::Escape);
    RunFor(0.4s);
    // The first Escape started the resume 0.4 s ago. The check comes 0.7 s after that one but only
    // 0.3 s after this, so a resume that started over would still be under way.
    Press(Key::Escape);
    RunFor(0.3s);
    EXPECT_EQ(TheHud().State(), Default);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(TimesPlayed("click"), 1);
}

TEST_F(PausedStateTest, ResumingAtOnceLeavesNeitherShadeNorSlowTime) {
    LoadYardWithHud();
    Press(Key::Escape);
    // Closes the menu before its opening has had time to run; the shade and the time scale must
    // still end at their normal values.
    Press(Key::Escape);
    RunFor(0.6s);
    EXPECT_EQ(Find<Image>("PauseMenu").GetColor().a, 0.0f);
    RunFor(1s);
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(PausedStateTest, EachSliderSetsItsOwnSettingAndTheValuesOutliveARestart) {
    LoadYardWithHud();
    // Fails if the menu, while filling in its sliders, writes their values back to the settings.
    // It is reset before the clicks, which do change the music volume.
    Subscription untouched = Get<SettingsModel>().MusicVolumeChanged.Subscribe([](float) { FAIL() << "on opening"; });
    Open();
    untouched.Reset();
    ClickSlider("Music", 0.1f);
    ClickSlider("Sounds", 0.2f);
    ClickSlider("Voices", 0.3f);
    ClickSlider("Sensitivity", 0.9f);
    EXPECT_EQ(Amount("Voices"), "30");
    EXPECT_NEAR(Player().PlayDialogSoundsAudioSource().Volume(), 0.3f, 0.001f);
    Resume();

    Quit();
    LoadYardWithHud();
    auto& settings = Get<SettingsModel>();
    EXPECT_THAT(
        Vec4(settings.MusicVolume(), settings.SoundVolume(), settings.SoundReplicasVolume(), settings.Sensitivity()),
        IsNear(Vec4(0.1f, 0.2f, 0.3f, 0.9f), 0.001f));
    EXPECT_NEAR(Player().PlayDialogSoundsAudioSource().Volume(), 0.3f, 0.001f);
    // 12.5 percent must read as 12, not 13. It is set directly because 0.125 is exact as a float
    // and a click would only come near it.
    settings.SetMusicVolume(0.125f);
    Open();
    EXPECT_EQ(Amount("Music"), "12");
}

TEST_F(PausedStateTest, PutsTheCursorBackAsItWas) {
    LoadYardWithHud();
    Open();
    Resume();
    EXPECT_FALSE(IsCursorShown());
    // The second round starts with a visible cursor, so a resume that simply hid it would fail
    // here.
    Get<Common::Cursor::ICursorService>().ShowCursor();
    Open();
    Resume();
    EXPECT_TRUE(IsCursorShown());
}

TEST_F(PausedStateTest, PutsTheTouchControlsBackAsTheyWere) {
    options.isPhone = true;
    LoadYardWithHud();
    for (const bool wereShown : {true, false}) {
        Find<MobileInput>().Object().SetActive(wereShown);
        Open();
        EXPECT_FALSE(Find<MobileInput>().IsShown());
        Resume();
        EXPECT_EQ(Find<MobileInput>().IsShown(), wereShown);
    }
}

TEST_F(PausedStateTest, AClickOnTheMenuStartsNothingInTheWorld) {
    // A large box right in front of the player that starts a text when clicked. The last click,
    // made after resuming, does start it, which shows that the earlier clicks were held back by
    // the menu and did not just miss.
    LoadYardWithHud(R"({"position": [0, 1.6, 2], "components": {"BoxCollider": {"size": [9, 9, 1]},
        "HudTextPrinting": {"textToPrint": {"table": "Story", "key": "Radio"}}}})");
    Open();
    ClickSlider("Sounds", 0.2f);
    ClickAt({5, 400});
    Resume();
    ClickAt(Get<Screen>().Center());
    EXPECT_EQ(TheHud().State(), TextPrinting);
}

TEST_F(PausedStateTest, TheNextSceneRunsAtFullSpeedHoweverItIsReached) {
    AddMenuScene();
    LoadYardWithHud();
    Press(Key::Escape);
    // Shorter than the second that Open waits, so the menu is left early; the second half leaves
    // by a plain scene load, without the button.
    RunFor(0.65s);
    Click("MainMenu");
    EXPECT_EQ(GetWorld().SceneName(), "MenuScene");
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(IsCursorShown());

    LoadYardWithHud();
    Open();
    LoadScene("MenuScene");
    EXPECT_EQ(TimeScale(), 1.0f);
}

}  // namespace
}  // namespace Orvane::Tests
