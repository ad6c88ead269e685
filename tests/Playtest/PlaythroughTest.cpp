/*
 * Plays the story from boot with a scripted player and compares the quests that start, in order,
 * with one expected list. Each run sets its options and saved data first, then Play makes the
 * session, loads the first scene and records quest ids until the player is done. Quitting between
 * runs keeps the data folder, which is how a save carries over to the next application.
 */
#include "Engine/Core/Files.h"
#include "Harness/StoryTest.h"
#include "playtest/StoryPlayer.h"

#include <sstream>

namespace Orvane::Tests {
namespace {

using namespace Engine;
using Playtest::StoryPlayer;

// clang-format off
const std::vector<std::string> Story{
    "CharacterControl", "PrologueExplore", "EndPrologue",
    "Act1CheckTable", "Act1CollectItems", "Act1DeliverItems", "Act1GoToTeleport", "Act1RestartElectricity",
    "Act1FindBatteries", "Act1InsertBatteries", "Act1FinalTeleport",
    "Prologue", "FindNyra", "TalkToNyra", "ExploreHall", "FixedRadio", "DancingWithNyraMiniGame", "ExploreBathroom",
    "ExploreBedroom", "NyraCastomization", "ExploreDiningRoom", "GoToKitchen", "Cooking", "FindScissor",
    "BringScissorToNyra"};
// clang-format on

class PlaythroughTest : public StoryTest {
protected:
    /// Boots, plays by input alone, and returns the quests that were started.
    std::vector<std::string> Play(int framesPerSecond, StoryPlayer::Settings settings = {}) {
        Playtest::Session session(App(), {framesPerSecond});
        App().LoadFirstScene();
        StoryPlayer player(session, std::move(settings));
        std::vector<std::string> started;
        // Declared after the list it fills, so the subscription ends before the list is destroyed.
        const Subscription watch = player.QuestStarted.Subscribe([&](const std::string& id) { started.push_back(id); });
        player.Play();
        return started;
    }

    // Call this before anything uses App(), since the application takes its options when it is
    // made.
    void PlayOnPhoneWithAds() {
        options.isPhone = true;
        WriteFileAtomically(options.dataFolder / "remote_config.json", R"({"difficulty": "hard", "AdTime": "20"})");
    }
};

TEST_F(PlaythroughTest, TheWholeStoryOnDesktop) {
    EXPECT_EQ(Play(60), Story);
    EXPECT_EQ(Get<Preferences>().GetString("GameEnded", ""), "true");
    EXPECT_EQ(TimesLogged("Sound not founded"), 0);
}

TEST_F(PlaythroughTest, ASecondPlaythroughAfterNewGameAtTenFramesASecond) {
    options.seed = 2;
    // This already makes the application, so the seed is set above it. The first run finishes the
    // story from this save, and the second must start over despite the data left behind.
    SaveAt("NyraCastomization");
    Play(10);
    Quit();
    EXPECT_EQ(Play(10, {.newGame = true}), Story);
}

TEST_F(PlaythroughTest, TheWholeStoryOnARussianPhoneWithAdsReportsItsQuestsInOrder) {
    options.systemLanguage = "ru";
    PlayOnPhoneWithAds();
    EXPECT_EQ(Play(30), Story);
    Quit();

    std::string reports;
    std::istringstream lines(ReadFile(options.dataFolder / "analytics.jsonl").value());
    for (std::string line; std::getline(lines, line);) {
        reports += line;
    }
    std::size_t position = 0;
    for (const std::string& quest : Story) {
        // The last quest of a scene is never reported as passed.
        if (quest != "EndPrologue" && quest != "Act1FinalTeleport" && quest != Story.back()) {
            // Each search starts at the previous match, so a quest reported only before its
            // predecessor is not found and fails the test.
            position = reports.find(quest, position);
            ASSERT_NE(position, std::string::npos) << quest;
        }
    }
    EXPECT_NE(reports.find("GameEnded", position), std::string::npos);
    EXPECT_THAT(reports, HasSubstr("InterstitialShown"));
}

/// Whether it is on a phone, and the first of four quests.
class ResumeTest : public PlaythroughTest, public testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(ResumeTest, EachSavedQuestCanBeFinished) {
    const auto [isPhone, first] = GetParam();
    options.isPhone = isPhone;
    for (auto quest = Story.begin() + first; quest != Story.end() && quest != Story.begin() + first + 4; ++quest) {
        // The application goes before its folder is deleted; SaveAt then makes a new one on an
        // empty folder, so no quest inherits progress from the one before.
        Quit();
        std::filesystem::remove_all(options.dataFolder);
        SaveAt(*quest);
        EXPECT_EQ(Play(20, {.until = quest + 1 == Story.end() ? "" : *(quest + 1)}).front(), *quest);
    }
}

// Starts at 3, 7, 11, 15, 19 and 23, past the three prologue quests, which SaveAt marks as
// completed. The run from 23 covers just the last two of the 25 quests.
INSTANTIATE_TEST_SUITE_P(Saves, ResumeTest, testing::Combine(testing::Bool(), testing::Range(3, 25, 4)));

class MonkeyTest : public PlaythroughTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, RandomInputDoesNotKeepTheStoryFromEnding) {
    options.seed = static_cast<std::uint32_t>(GetParam());
    if (options.seed % 2 == 0) {
        PlayOnPhoneWithAds();
    }
    Play(15, {.monkeySeconds = 300});
    EXPECT_EQ(Get<Preferences>().GetString("last_quest", ""), "ENDED");
}

// Seeds 1, 2 and 3, of which only 2 is even and so plays on the phone.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 4));

}  // namespace
}  // namespace Orvane::Tests
