/*
 * Stores values, ends the application with Quit and reads them back through a new one, which loads
 * the file again. Other tests put a damaged or unwritable file in place before the store next
 * opens it.
 */
#include "Engine/Core/Files.h"
#include "Engine/Services/Preferences.h"
#include "Harness/EngineTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

class PreferencesTest : public EngineTest {
protected:
    // Fetched on every call, since a reference would not outlast Quit.
    Preferences& Store() { return Get<Preferences>(); }

    const std::filesystem::path file = options.dataFolder / "preferences.json";
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestartAndReadAsAbsentForAnother) {
    Store().SetInt("whole", 1);
    // A fraction that happens to be whole must still come back as a float and not as an int.
    Store().SetFloat("fraction", 1.0f);
    Store().SetString("text", "Привет");
    Quit();

    EXPECT_EQ(Store().GetInt("whole", -1), 1);
    EXPECT_EQ(Store().GetFloat("fraction", -1.0f), 1.0f);
    EXPECT_EQ(Store().GetString("text", ""), "Привет");
    EXPECT_EQ(Store().GetFloat("whole", -1.0f), -1.0f);
    EXPECT_EQ(Store().GetInt("fraction", -1), -1);
    EXPECT_EQ(Store().GetString("whole", "none"), "none");
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    Store().SetString("quest", "Cooking");
    int number = 0;
    // The explicit length is needed for the bytes with a zero among them. The last text nests
    // 100,000 lists, too deep for careless recursion.
    for (const std::string& damage : {std::string(R"({"quest": "Coo)"), std::string(), std::string("[1]"),
                                      std::string("\xff\0\xfe", 3), std::string(100'000, '[')}) {
        // Quitting comes first, so that a save on the way out cannot overwrite the damage.
        Quit();
        WriteFileAtomically(file, damage);
        EXPECT_EQ(Store().GetString("quest", ""), "Cooking");
        EXPECT_EQ(ReadFile(options.dataFolder / fmt::format("preferences.damaged-{}.json", ++number)), damage);
    }
}

TEST_F(PreferencesTest, NumbersTooLargeForTheirKindReadAsAbsent) {
    // Beyond an int's 2,147,483,647 and a float's 3.4e38.
    WriteFileAtomically(file, R"({"whole": 99999999999, "fraction": 1e300})");
    EXPECT_EQ(Store().GetInt("whole", 7), 7);
    EXPECT_EQ(Store().GetFloat("fraction", 0.5f), 0.5f);
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenIsReportedOnceAndTheValuesLast) {
    // A file now has the folder's name, so nothing can be saved inside it.
    WriteFileAtomically(options.dataFolder, "a file where the folder should be");
    for (const int value : {1, 2}) {
        Store().SetInt("key", value);
        Store().Save();
    }
    EXPECT_EQ(Store().GetInt("key", 0), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
}

}  // namespace
}  // namespace Orvane::Tests
