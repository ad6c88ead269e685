/*
 * Checks that loading a string table reports translations whose placeholders do not match the
 * English text, and how such texts behave when used. One test writes a table from a list of cases,
 * looks up one key, and compares the logged errors with the cases marked as slips.
 */
#include "Engine/Localization/Localization.h"
#include "Harness/EngineTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, ATranslationWhosePlacesDifferIsLoggedOnceAsItsTableLoads) {
    struct Case {
        const char* key;
        const char* english;
        const char* russian;
        // Whether loading the table must log an error for this entry.
        bool isSlip;
    };
    const std::vector<Case> cases = {
        {"Kept", "Version {0}", "Версия {0}", false},
        {"Reordered", "{0} of {1}", "{1} из {0}", false},
        {"Counted", "{} of {}", "{0} из {1}", false},
        {"Escaped", "{{0}} and {0}", "{0}", false},
        {"Formatted", "{0:>4}", "{0}", false},
        {"Plain", "Hello", "Привет", false},
        {"Dropped", "Version {0}", "Версия", true},
        {"Added", "Version", "Версия {0}", true},
        {"Renumbered", "Version {0}", "Версия {1}", true},
        {"Unclosed", "Version {0}", "Версия {0", true},
        {"Unopened", "Version {0}", "Версия 0}", true},
    };
    std::string table;
    for (const Case& entry : cases) {
        // Braces inside the inserted texts are not read as places, so "{0}" reaches the table
        // unchanged.
        table += fmt::format(R"("{}": {{"en": "{}", "ru": "{}"}},)", entry.key, entry.english, entry.russian);
    }
    // The last entry also takes up the comma left by the loop. It has no Russian text, which is
    // not a slip.
    WriteAsset("strings/Places.json", "{" + table + R"("Untranslated": {"en": "Version {0}"}})");
    const auto& localization = Get<Localization>();

    // Looking up one sound key is enough to have the faults of the other entries logged.
    EXPECT_EQ(localization.GetString("Places", "Plain", "en"), "Hello");
    const auto errors = TakeErrors();
    for (const Case& entry : cases) {
        const std::string expected = fmt::format(
            R"(assets/strings/Places.json: {}: the "ru" text "{}" does not have the places of the "en" text)",
            entry.key, entry.russian);
        EXPECT_EQ(std::ranges::count_if(errors, [&](const auto& error) { return error.starts_with(expected); }),
                  entry.isSlip ? 1 : 0)
            << entry.key;
    }
    // The five slips and nothing else, so the untranslated entry adds no error.
    EXPECT_EQ(errors.size(), 5);

    // Used again, and as a format that fails, a slip is not logged again.
    EXPECT_EQ(localization.FormatString("Places", "Unclosed", "ru", 7), "Версия {0");
    EXPECT_EQ(localization.FormatString("Places", "Unclosed", "ru", 7), "Версия {0");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // With no Russian text the English one is used, and it is formatted too.
    EXPECT_EQ(localization.FormatString("Places", "Untranslated", "ru", 7), "Version 7");
}

}  // namespace
}  // namespace Orvane::Tests
