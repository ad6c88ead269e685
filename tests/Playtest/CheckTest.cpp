#include "Harness/EngineTest.h"
#include "Harness/QuadModel.h"
#include "playtest/Check.h"

namespace Orvane::Tests {
namespace {

using CheckTest = EngineTest;

TEST_F(CheckTest, TheShippedContentIsSound) { EXPECT_THAT(Playtest::CheckContent(options), IsEmpty()); }

TEST_F(CheckTest, ReportsEachKindOfFault) {
    WriteAsset("strings/Extra.json", R"({"Half": {"en": "Only"},
                                        "Uneven": {"en": "One\nTwo", "ru": "Раз"},
                                        "Foreign": {"en": "雨", "ru": "Дождь"},
                                        "Stove": {"en": "1\n2\n3", "ru": "1\n2\n3"},
                                        "Mask": {"en": "Version {0}", "ru": "Версия {0"},
                                        "Dropped": {"en": "Version {0}", "ru": "Версия"}})");
    WriteAsset("templates/version.json", R"({"components": {"Text": {"font": "fonts/OpenSans-Semibold.ttf"},
                                             "VersionLabel": {"mask": {"table": "Extra", "key": "Mask"}}}})");
    WriteAsset("templates/broken.json", R"({"components": {"Image": {"sprite": "images/none.png"}}})");
    // A wall across the hall's doors to the east, two crates in the middle of the hall that a player only just fits
    // between, an undrawn block that a jump lands on, and a sofa whose box is as high as its back, which alone is
    // drawn at that height.
    WriteAsset("models/back.glb",
               QuadModel(R"({"rotation": [0.70711, 0, 0, 0.70711], "scale": [1.6, 0.25, 1], "mesh": 0})"));
    WriteAsset("mixins/doors.json", R"({"children": [
        {"position": [7.1, 1, 3], "components": {"BoxCollider": {"size": [0.3, 3, 8]}}},
        {"position": [3.5, 1, 2], "components": {"BoxCollider": {"size": [1, 2, 0.2]}}},
        {"position": [3.5, 1, 2.82], "components": {"BoxCollider": {"size": [1, 2, 0.2]}}},
        {"name": "Block", "position": [4.6, 0.3, 1.2], "components": {"BoxCollider": {"size": [0.5, 0.6, 0.5]}}},
        {"name": "Sofa", "position": [1.8, 0.425, 1.6], "components": {"BoxCollider": {"size": [1.6, 0.85, 0.9]}}},
        {"name": "SofaBack", "model": "models/back.glb", "position": [1.8, 0.85, 1.925]}]})");
    const auto faults = Playtest::CheckContent(options);
    TakeErrors();
    for (const char* expected :
         {R"(Half: no translation into "ru")", "Uneven: the languages differ", "U+96E8",
          "Stove: no voice clip for line 2", "images/none.png",
          R"(strings/Extra.json: Mask: the "ru" text "Версия {0")",
          R"(strings/Extra.json: Dropped: the "ru" text "Версия" does not have the places of the "en" text)",
          R"(QuestDoor with the id "Kitchen")", "Breaker cannot be reached", "Hall: the gap at (3.",
          "Block: nothing is drawn on its top at (4.3", "Sofa: nothing is drawn on its top at (1.0"}) {
        EXPECT_THAT(faults, testing::Contains(HasSubstr(expected)));
    }
    // The house goes by two names, and is checked once.
    EXPECT_THAT(faults, testing::Contains(HasSubstr("Place/Kitchen/Stove cannot be reached")).Times(1));
}

}  // namespace
}  // namespace Orvane::Tests
