/*
 * Feeds marked-up texts to the parser and compares a compact description of the resulting lines,
 * so that one string per case covers speakers, text and action positions.
 */
#include "Game/Common/Text/TextMarkup.h"
#include "Harness/EngineTest.h"

namespace Orvane::Tests {
namespace {

using namespace Common;

/// Each line as "speaker:text", with "@position" for each action, joined by bars.
std::string Parsed(std::string_view text) {
    MarkupTags tags;
    // SLY shows what happens to tags inside a replacement: its [GO] still becomes an action, at 6
    // + 5 = 11, while [NYRA] and [SLY] stay as plain text, so it cannot expand itself without end.
    tags.replaceTags = {{"NAME", [] { return "Ян"; }}, {"SLY", [] { return "[NYRA][SLY][GO]"; }}};
    tags.actionTags["GO"] = [] {};
    std::string described;
    for (const MessageItem& line : ParseMarkup(text, tags)) {
        described += (described.empty() ? "" : "|") + (line.formatTag ? line.formatTag->tagName + ":" : "") + line.text;
        for (const TextAction& action : line.actions) {
            described += fmt::format("@{}", action.position);
        }
    }
    return described;
}

TEST(TextMarkupTest, SplitsATextIntoLinesWithTheirSpeakersAndActions) {
    // A speaker carries over to the next line, and a speaker without text gives no line. Positions
    // count characters after replacement, not bytes: two Cyrillic letters put an action at 2. A
    // [GO] at the very end of the text gives no action.
    for (const auto& [text, lines] : std::initializer_list<std::pair<const char*, const char*>>{
             {"", ""},
             {"[NYRA]Hi\nBye[PLAYER]Ok", "NYRA:Hi\n|NYRA:Bye|PLAYER:Ok"},
             {"Intro [NYRA][PLAYER]X[NYRA]", "Intro |PLAYER:X"},
             {"a\r\n\nb", "a\r\n|\n|b"},
             {"a [b] [nyra] [NYRA", "a [b] [nyra] [NYRA"},
             {"Wait[GO]ing\nЖд[GO]ём[GO]\nend[GO]", "Waiting\n@4|Ждём\n@2@4|end"},
             {"[x [GO]", "[x [GO]"},
             {"[NAME], [NAME][GO]!", "Ян, Ян!@6"},
             {"[SLY].", "[NYRA][SLY].@11"},
         }) {
        EXPECT_EQ(Parsed(text), lines);
    }
}

TEST(TextMarkupTest, GivesTheLinesAsTheHudPrintsThem) {
    // Speaker and action tags vanish, the nickname is filled in and the line break is cut off.
    EXPECT_THAT(PrintedLines("[NYRA]Hello, [NICKNAME].\n[SCREEN_FADE]Look.", "Robin"),
                ElementsAre("Hello, Robin.", "Look."));
}

}  // namespace
}  // namespace Orvane::Tests
