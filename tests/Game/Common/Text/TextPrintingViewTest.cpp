/*
 * Prints marked-up text on a sign and checks when characters, lines, actions and the end arrive.
 * Print() and the fixture's subscription write each event into one list, stamped with the game
 * clock, so a single comparison covers both order and timing. The later tests replace the text or
 * destroy the view from inside its own callbacks.
 */
#include "Game/Common/Text/TextPrintingView.h"
#include "Harness/GameTest.h"

namespace Orvane::Tests {
namespace {

using namespace Common;
using namespace Engine;

/// With the default timing a line of 10 characters appears in 1.3 s, stays 3 s and leaves in 0.85 s.
class TextPrintingViewTest : public GameTest {
protected:
    void SetUp() override {
        LoadObjects(R"({"name": "Sign", "components": {"Text": {"font": "fonts/OpenSans-Semibold.ttf"},
                                                      "TextPrintingView": {"tmpText": "."}}})");
        _relayed = Get<TextPrintingContainer>().MessagePrinted.Subscribe([this](const PrintingMessage& message) {
            Note(fmt::format("{} {:.2f}", message.tagName, message.duration));
        });
        View().SetActionTag("GO", [this] { Note("action"); });
    }

    TextPrintingView& View() { return Find<TextPrintingView>(); }
    float AlphaOf(std::size_t character) { return Find<Text>("Sign").Poses()[character].alpha; }
    void Note(const std::string& what) { heard.push_back(fmt::format("{:.2f} {}", Get<Clock>().Now(), what)); }

    void Print(std::string_view text, bool keepLast = false) {
        View().PrintText(
            text, keepLast, [this] { Note("end"); }, [this](int line) { Note(fmt::format("line {}", line)); });
    }

    std::vector<std::string> heard;

private:
    Subscription _relayed;
};

TEST_F(TextPrintingViewTest, RussianAndEnglishLinesOfOneLengthKeepTheSameTime) {
    Print("[NYRA]Wait fo[GO]r \n[PLAYER]Подожди[GO] же");
    RunFor(11s);
    EXPECT_THAT(heard, ElementsAre("0.00 line 0", "0.00 NYRA 1.30", "0.35 action", "5.15 line 1", "5.15 PLAYER 1.30",
                                   "5.50 action", "10.30 line 2", "10.30 end"));
    EXPECT_EQ(AlphaOf(9), 0.0f);
}

TEST_F(TextPrintingViewTest, CharactersArriveInTurnOnScaledTimeAndAKeptLineStays) {
    Print("0123456789", true);
    RunFor(0.4s);
    Get<Clock>().SetTimeScale(0.0f);
    RunFor(9s);
    // Each character fades in over 0.8 s: the first is at 0.4 / 0.8, the fifth began at 0.2 s and
    // is at 0.2 / 0.8, and the tenth begins at 0.45 s.
    EXPECT_NEAR(AlphaOf(0), 0.5f, 0.01f);
    EXPECT_NEAR(AlphaOf(4), 0.25f, 0.01f);
    EXPECT_EQ(AlphaOf(9), 0.0f);

    Get<Clock>().SetTimeScale(1.0f);
    RunFor(9s);
    // The nine stopped seconds do not count, and a kept line ends after 1.3 + 3 s because it does
    // not leave.
    EXPECT_EQ(heard.back(), "4.30 end");
    EXPECT_EQ(AlphaOf(9), 1.0f);
}

TEST_F(TextPrintingViewTest, ANewTextSilencesTheOldOneAndAnEmptyOneEndsAtOnce) {
    Print("012345678[GO]9\nmore");
    RunFor(0.2s);
    heard.clear();
    Print("");
    RunFor(20s);
    // The old action was due at 0.45 s, after the replacement. The empty text reports its end
    // without any line.
    EXPECT_THAT(heard, ElementsAre("0.20 end"));
}

TEST_F(TextPrintingViewTest, AnyCallbackMayPrintAgain) {
    const auto restartAt = [this](int wanted) {
        return [this, wanted](int line) {
            if (line == wanted) {
                Print("0123456789");
            }
        };
    };
    for (const int line : {0, 1, 2}) {
        heard.clear();
        View().PrintText(
            "a\nb", false, [] { FAIL() << "the replaced text ended"; }, restartAt(line));
        RunFor(20s);
        EXPECT_THAT(heard, testing::SizeIs(line + 4));
        EXPECT_THAT(heard.back(), HasSubstr("end"));
    }
}

TEST_F(TextPrintingViewTest, AnActionMayDestroyTheView) {
    View().SetActionTag("GO", [this] { Object("Sign").Destroy(); });
    Print("a[GO]b\nc");
    RunFor(20s);
    EXPECT_THAT(heard, testing::SizeIs(2));
}

}  // namespace
}  // namespace Orvane::Tests
