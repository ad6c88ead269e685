/*
 * Checks the two interactions that print a text, one on a sign in the world and one in the HUD.
 * LoadThing places an object with the given interaction before the player, and Use clicks it.
 * While the text prints, the interaction service is busy; at its end the use is reported and the
 * player is freed. The tests follow that path when it runs through, when the view is hidden before
 * or during printing, and when the text is switched off or already shown.
 */
#include "Game/WorldInteractions/GameWorldTextPrinting.h"
#include "Game/WorldInteractions/HudTextPrinting.h"
#include "Harness/HudTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using namespace WorldInteractions;
using enum Hud::HudScreenState;

class TextInteractionsTest : public HudTest {
protected:
    /// Puts an object with this interaction before the player's eyes.
    void LoadThing(std::string_view interaction) {
        LoadYardWithHud(fmt::format(R"({{"name": "Sign", "template": "templates/hud/world_text.json"}},
            {{"name": "Thing", "position": [0, 1.6, 2], "components": {{"BoxCollider": {{"size": [1, 1, 1]}}, {}}}}})",
                                    interaction));
        // This checks the order at the end of a use, for each test here: the HUD is back in its
        // Default state before the use is reported, and the player is freed only afterwards.
        // Assigning the subscription drops the one to an earlier object.
        _interacted = Find<MonoInteractable>().Interacted().Subscribe([this] {
            EXPECT_TRUE(IsBusy());
            EXPECT_EQ(TheHud().State(), Default);
            ++uses;
        });
    }

    void Use() { ClickAt(Get<Screen>().Center()); }
    bool IsBusy() { return Get<InteractionService>().IsInteracting(); }

    int uses = 0;

private:
    Subscription _interacted;
};

TEST_F(TextInteractionsTest, AWorldTextLeavesTheHudAloneAndKnowsNoHudTags) {
    LoadThing(
        R"("GameWorldTextPrinting": {"textToPrint": {"table": "Dialogue", "key": "LastCut"}, "textToPrintView": "Sign"})");
    Use();
    EXPECT_TRUE(IsBusy());
    EXPECT_EQ(TheHud().State(), Default);
    // The tag stays as written, since a world text does not fill in the HUD's tags.
    EXPECT_THAT(Find<Text>("Sign").GetText(), HasSubstr("[NICKNAME]"));
    EXPECT_TRUE(RunUntil([&] { return !IsBusy(); }));
    EXPECT_EQ(uses, 1);
}

TEST_F(TextInteractionsTest, ATextOnAHiddenViewEndsAtOnceWithAWarning) {
    struct Case {
        const char* interaction;
        const char* hidden;
        const char* view;
    };
    // The object hidden and the view named in the warning can differ: switching off Hud also makes
    // its child Hud/TextBox inactive.
    const std::array cases{
        Case{
            R"("GameWorldTextPrinting": {"textToPrint": {"table": "Dialogue", "key": "LastCut"}, "textToPrintView": "Sign"})",
            "Sign", "Sign"},
        Case{R"("HudTextPrinting": {"textToPrint": {"table": "Story", "key": "Thermos"}})", "Hud", "Hud/TextBox"},
    };
    for (const auto& [interaction, hidden, view] : cases) {
        SCOPED_TRACE(view);
        uses = 0;
        LoadThing(interaction);
        Object(hidden).SetActive(false);
        Use();
        EXPECT_EQ(uses, 1);
        EXPECT_FALSE(IsBusy());
        // The log runs on across both cases, but each looks for its own view's name, so one match
        // is expected each time.
        EXPECT_EQ(TimesLogged(fmt::format("{} is inactive", view)), 1);
    }
}

TEST_F(TextInteractionsTest, ATextCutOffByHidingItsViewEndsTheUseAndTheObjectCanBeUsedAgain) {
    struct Case {
        const char* interaction;
        const char* hidden;
        bool endsAtOnce;
    };
    constexpr const char* WorldText =
        R"("GameWorldTextPrinting": {"textToPrint": {"table": "Dialogue", "key": "LastCut"}, "textToPrintView": "Sign"})";
    constexpr const char* HudText = R"("HudTextPrinting": {"textToPrint": {"table": "Story", "key": "Thermos"}})";
    const std::array cases{
        Case{WorldText, "Sign", true},
        Case{HudText, "Hud", true},
        // A view that is merely disabled prints on.
        Case{WorldText, "", false},
    };
    for (const auto& [interaction, hidden, endsAtOnce] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", interaction, hidden));
        uses = 0;
        LoadThing(interaction);
        Use();
        RunFor(1s);
        // An empty name stands for the case that disables the view's component and leaves its
        // object active.
        if (*hidden) {
            Object(hidden).SetActive(false);
        } else {
            Find<Common::TextPrintingView>("Sign").SetEnabled(false);
        }
        EXPECT_EQ(uses, endsAtOnce ? 1 : 0);
        // Either the use has ended and the player is free, or it has not and the player is still
        // busy.
        EXPECT_NE(IsBusy(), endsAtOnce);
        if (*hidden) {
            Object(hidden).SetActive(true);
        }
        EXPECT_TRUE(RunUntil([&] { return !IsBusy(); }));
        EXPECT_EQ(TheHud().State(), Default);

        // The second use shows that the cut-off left nothing behind. In the disabled case the view
        // is not enabled again, so this text too runs to its end on a disabled view.
        Use();
        EXPECT_TRUE(IsBusy());
        EXPECT_TRUE(RunUntil([&] { return !IsBusy(); }));
        EXPECT_EQ(uses, 2);
    }
}

TEST_F(TextInteractionsTest, AHudTextSpeaksEachLineAsItStartsAndCanBeShownOnlyOnce) {
    options.isPhone = true;
    LoadThing(R"("HudTextPrinting": {"textToPrint": {"table": "Story", "key": "Thermos", "voices": "Voices"},
                                     "showTextOnlyFirst": true})");
    Get<Settings::SettingsModel>().SetLanguage("ru");
    Use();
    // Called directly, past the click, while the first text is still printing. It must not start
    // the text again, so the first line's voice is still counted once below.
    Find<MonoInteractable>().Interact();
    EXPECT_EQ(TheHud().State(), TextPrinting);
    EXPECT_EQ(TimesPlayed("ru/Thermos.0"), 1);
    EXPECT_EQ(TimesPlayed("Thermos.1"), 0);
    EXPECT_TRUE(RunUntil([&] { return !IsBusy(); }));
    EXPECT_EQ(TimesPlayed("ru/Thermos.1"), 1);

    Use();
    EXPECT_EQ(uses, 2);
    EXPECT_FALSE(IsBusy());
    // TimesPlayed matches part of a path, so this counts Thermos.0 and Thermos.1 together. Two in
    // total means that the second use was reported without speaking.
    EXPECT_EQ(TimesPlayed("Thermos"), 2);
}

TEST_F(TextInteractionsTest, WithoutItsTextAnObjectOnlyReportsTheUseAndDisarmedNotEvenThat) {
    LoadThing(R"("HudTextPrinting": {"textToPrint": {"table": "Story", "key": "Thermos"}})");
    Find<HudTextPrinting>().SetShowText(false);
    Use();
    // The first use was reported even without a text. Disarming silences the second, so uses stays
    // at 1.
    Find<HudTextPrinting>().SetCanInteract(false);
    Use();
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(TimesPlayed("popup"), 0);
}

}  // namespace
}  // namespace Orvane::Tests
