/*
 * Loads a yard scene with its HUD, moves the HUD between its states or starts a fade, and checks
 * what a player would notice: which views exist, what the pointer hits, how opaque an image is and
 * whether the texts fit. The tests act through TheHud(), key presses and clicks, then let time
 * pass with RunFor or RunFrames, since fades and opening or closing views need frames to get
 * anywhere. Options such as isPhone and userName are set before the load that should use them.
 */
#include "Game/Common/Text/TextPrintingView.h"
#include "Game/Hud/Views/PauseButtonView.h"
#include "Game/Hud/Views/TextPrintingWithOptionsView.h"
#include "Game/Hud/Views/TutorialProgressView.h"
#include "Game/Quests/QuestEndedView.h"
#include "Game/Quests/QuestView.h"
#include "Harness/HudTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using namespace Hud::Views;
using Common::TextPrintingView;
using enum Hud::HudScreenState;

class HudScreenTest : public HudTest {
protected:
    float FadeAlpha() { return Find<Image>("HudFade").GetColor().a; }
    bool ShowsDot() { return Find<Image>("CenterDot").IsEnabled(); }

    /// The texts that are switched on and do not fit their rectangles.
    std::vector<std::string> Overflowing() {
        std::vector<std::string> texts;
        for (const Ref<Text>& text : TheHud().Object().GetComponentsInChildren<Text>()) {
            if (text->Overflows()) {
                texts.push_back(text->GetText());
            }
        }
        return texts;
    }
};

TEST_F(HudScreenTest, ASwitchToTheCurrentStateIsAnnouncedButKeepsItsViews) {
    LoadYardWithHud();
    int announced = 0;
    const Subscription changed = TheHud().StateChanged.Subscribe([&](auto) { ++announced; });
    // Taken before the switch, so that it can show afterwards that the Default state's view is
    // gone: a Ref tests false once its object is destroyed.
    const Ref questView = TheHud().GetView<Quests::QuestView>();

    TheHud().SwitchState(TextPrintingWithOptions);
    const Ref box = TheHud().GetView<TextPrintingWithOptionsView>();
    TheHud().SwitchState(TextPrintingWithOptions);
    // No such state exists. The count of two announcements below also proves that this call throws
    // before it announces anything.
    EXPECT_THROW(TheHud().SwitchState(Hud::HudScreenState{9}), std::out_of_range);
    RunFrames();

    EXPECT_EQ(announced, 2);
    // One popup sound for two switches: the second switch did not build the box again.
    EXPECT_EQ(TimesPlayed("popup"), 1);
    EXPECT_TRUE(box);
    EXPECT_FALSE(questView);
    EXPECT_EQ(TheHud().GetView<TextPrintingView>(), nullptr);
    // The fade has to remain the last child even after a switch has added views.
    EXPECT_EQ(TheHud().Object().Children().back()->Name(), "HudFade");
}

TEST_F(HudScreenTest, EscapePausesOnlyWhileThePauseButtonIsOffered) {
    LoadYardWithHud();
    // Escape depends on the button being active, not on the state alone: the state is still
    // Default here, yet nothing happens.
    TheHud().GetView<PauseButtonView>()->Object().SetActive(false);
    Press(Key::Escape);
    EXPECT_EQ(TheHud().State(), Default);
    EXPECT_TRUE(ShowsDot());

    TheHud().SwitchState(TextPrinting);
    Press(Key::Escape);
    EXPECT_EQ(TheHud().State(), TextPrinting);
    EXPECT_FALSE(ShowsDot());

    // Entering Default again offers a working button, although the earlier one was switched off.
    TheHud().SwitchState(Default);
    Press(Key::Escape);
    EXPECT_EQ(TheHud().State(), Pause);
}

TEST_F(HudScreenTest, TheFadeTagCoversTheScreenHoldsAndClears) {
    LoadYardWithHud();
    TheHud().SwitchState(TextPrinting);
    // Sampled at 0.25 s, 0.75 s and 1.85 s. While the screen darkens, the fade catches the
    // pointer; once fully dark it no longer does, though it is still opaque; at the end it is
    // clear again.
    TheHud().GetView<TextPrintingView>()->PrintText("[SCREEN_FADE]Dark");
    RunFor(0.25s);
    EXPECT_EQ(Get<Ui>().ObjectAt({5, 5}), &Object("HudFade"));
    RunFor(0.5s);
    EXPECT_EQ(FadeAlpha(), 1.0f);
    EXPECT_EQ(Get<Ui>().ObjectAt({5, 5}), nullptr);
    RunFor(1.1s);
    EXPECT_EQ(FadeAlpha(), 0.0f);
}

TEST_F(HudScreenTest, ThePauseMenuStaysAboveAFadeThatTheGameHoldsStill) {
    // The 0.2 s between the two steps puts the second one in the middle of what the first has
    // started, so both orders of overlap are covered.
    const std::vector<std::pair<const char*, std::function<void()>>> orders{
        {"a pause during a fade", [this] { TheHud().FadeIn(), RunFor(0.2s), Press(Key::Escape); }},
        {"a fade as the pause menu opens", [this] { Press(Key::Escape), RunFor(0.2s), TheHud().FadeIn(); }},
    };
    // On a phone, where the pause button is under the fade while it lasts.
    options.isPhone = true;
    for (const auto& [order, begin] : orders) {
        LoadYardWithHud();
        begin();
        RunFor(1s);
        ASSERT_EQ(TheHud().State(), Pause) << order;
        // The hit may be a child of the button, such as its label, and is null when nothing lies
        // under the point.
        const SceneObject* hit = Get<Ui>().ObjectAt(UiFrame::Of(Object("Resume")).ScreenCenter());
        EXPECT_TRUE(hit && hit->IsSelfOrDescendantOf(Object("Resume"))) << order;
        Click("Resume");
        RunFor(0.8s);
        EXPECT_EQ(TheHud().State(), Default) << order;

        // A fade left over from the first half would catch this click, and the menu would not open
        // a second time.
        TheHud().FadeOut();
        RunFor(1s);
        Click("PauseButton");
        EXPECT_EQ(TheHud().State(), Pause) << order;
    }
}

TEST_F(HudScreenTest, AnyUserNamePrints) {
    // An empty name, a very long one, and one with broken UTF-8 (a lead byte followed by a
    // bracket, and a byte that UTF-8 never uses) plus a markup tag that is never closed.
    for (const std::string& name : {std::string(), std::string(3000, 'W'), std::string("\xc3(\xff語\t<color=")}) {
        Quit();
        options.userName = name;
        LoadYardWithHud();
        TheHud().SwitchState(TextPrinting);
        auto& view = *TheHud().GetView<TextPrintingView>();
        view.PrintText("Hello, [NICKNAME].");
        RunFor(1s);
        EXPECT_THAT(view.TmpText().GetText(), testing::Not(HasSubstr("NICKNAME")));
        EXPECT_THAT(Get<Ui>().BuildOverlay().screen.batches, testing::SizeIs(3)) << "the panel, the text and the rim";
    }
}

TEST_F(HudScreenTest, TheEndingStaysOutOfSightForAMomentAndThenCoversTheWorld) {
    LoadYardWithHud();
    TheHud().GetView<Quests::QuestEndedView>()->Show();
    // At 1.4 s the page is still invisible and the dot remains; by 3.4 s the page is opaque and
    // the dot is gone.
    RunFor(1.4s);
    EXPECT_EQ(Find<CanvasGroup>("Page").Alpha(), 0.0f);
    EXPECT_TRUE(ShowsDot());
    RunFor(2s);
    EXPECT_EQ(Find<CanvasGroup>("Page").Alpha(), 1.0f);
    EXPECT_FALSE(ShowsDot());
}

TEST_F(HudScreenTest, ATutorialWidgetShowsItsPlatformsIconAndClosesOnce) {
    options.isPhone = true;
    LoadYardWithHud();
    const Ref widget = TutorialProgressView::RevealInstantiate(TheHud().Object(), {"templates/hud/tutorial_move.json"});
    widget->Initialize(Get<Platforms::IPlatform>(), Get<Settings::SettingsModel>());
    EXPECT_TRUE(Object("MobileIcon").IsActive());
    EXPECT_FALSE(Object("DesktopIcon").IsActive());
    EXPECT_FALSE(Object("Key").IsActive());

    RunFor(0.3s);
    widget->Destroy();
    RunFor(0.1s);
    // Comes while the first call is still closing the widget. It must not start the closing over:
    // the widget is gone 0.25 s after the first call.
    widget->Destroy();
    EXPECT_LT(widget->Object().LocalScale().x, 0.5f);
    RunFor(0.15s);
    EXPECT_FALSE(widget);
}

TEST_F(HudScreenTest, EveryShippedTextFitsItsPlaceInBothLanguages) {
    LoadYardWithHud();
    for (const std::string language : {"en", "ru"}) {
        // Shows each string of a table in the current language and looks for overflow after each
        // one, so a failure comes from the string shown last.
        const auto forEachString = [&](const std::string& table, const auto& show) {
            for (const auto& [key, entry] : *Get<Assets>().ReadData("strings/" + table + ".json").As<Data::Object>()) {
                show(*entry.Find(language)->template As<std::string>());
                EXPECT_THAT(Overflowing(), IsEmpty());
            }
        };
        Get<Settings::SettingsModel>().SetLanguage(language);
        TheHud().SwitchState(Default);
        // The ending and the quest panel are up together, so the checks made for the quest titles
        // look at both.
        TheHud().GetView<Quests::QuestEndedView>()->Show();
        auto& panel = *TheHud().GetView<Quests::QuestView>();
        panel.Show();
        forEachString("Quests", [&](const std::string& title) { panel.SetQuest(title, nullptr); });

        TheHud().SwitchState(Pause);
        EXPECT_THAT(Overflowing(), IsEmpty());

        TheHud().SwitchState(TextPrintingWithOptions);
        auto& box = *TheHud().GetView<TextPrintingWithOptionsView>();
        for (const std::string table : {"Story", "Dialogue"}) {
            forEachString(table, [&](const std::string& text) {
                // Only the longest printed line is tried. Length is counted in bytes, and a
                // Cyrillic letter takes two. The result is a copy, so it outlives the temporary
                // list.
                box.TmpText().SetText(std::ranges::max(Common::PrintedLines(text, "Robin"), {}, &std::string::size));
                EXPECT_LT(Find<RectTransform>("Line").Size().y, 250.0f) << "more than three rows: " << text;
            });
        }
        forEachString("Answers", [&](const std::string& answer) {
            box.SetOptions({answer}, {});
            box.ShowOptions();
            // Gives the option time to appear before forEachString checks for overflow.
            RunFor(1s);
        });
    }
}

}  // namespace
}  // namespace Orvane::Tests
