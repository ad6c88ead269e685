/*
 * Checks what the phone build adds around the game: event reports, the first-launch record, remote
 * configuration and the overlay for a lost network. Events go in through Platform().SendEvent()
 * and are read back as JSON lines with Reports(), while start-up behaviour is driven through
 * Boot() and judged by the log, the saved preferences and the scene reached. Options are set
 * before Boot(), which quits the running game first, so the new start sees them. The last test
 * repeats the start on a desktop and expects none of these objects, reports or keys.
 */
#include "Engine/Services/LocalAnalytics.h"
#include "Engine/Services/RemoteConfig.h"
#include "Engine/Ui/Ui.h"
#include "Game/Platforms/Android/DeploymentSettings.h"
#include "Game/Settings/SettingsModel.h"
#include "Harness/PhoneTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using Parameters = Platforms::IPlatform::Parameters;

class AndroidPlatformTest : public PhoneTest {
protected:
    /// Restarts, and returns the scene that the boot scene chooses.
    std::string Boot() {
        Quit();
        // Both target scenes share one empty layout, so only the name of the chosen scene matters
        // here.
        WriteAsset("empty.json", R"({"objects": []})");
        GetWorld().AddScene("MenuScene", "empty.json");
        GetWorld().AddScene("PrologueScene", "empty.json");
        App().LoadFirstScene();
        RunFrames(3);
        return GetWorld().SceneName();
    }
};

TEST_F(AndroidPlatformTest, ReportsEventsInOrderAndOncePerParameterPair) {
    Platform().SendEvent("GameStarted");
    // An empty parameter list reports nothing at all, unlike the call above that passes no list.
    // Two pairs give two reports, each holding one pair.
    Platform().SendEvent("Nothing", Parameters{});
    Platform().SendEvent("QuestPassed", Parameters{{"Name", "TalkToNyra"}, {"Also", R"(a "b")"}});
    // A text that cannot be parsed is reported as a JSON string instead of being dropped.
    Platform().SendEvent("Note", "not JSON");
    EXPECT_THAT(Reports(), ElementsAre(R"({"event":"GameStarted"})",
                                       R"({"event":"QuestPassed","parameters":{"Name":"TalkToNyra"}})",
                                       R"({"event":"QuestPassed","parameters":{"Also":"a \"b\""}})",
                                       R"({"event":"Note","parameters":"not JSON"})"));
}

TEST_F(AndroidPlatformTest, TheAnalyticsFileStaysBoundedAndMayBeUnwritable) {
    const auto file = options.dataFolder / "analytics.jsonl";
    // The file starts exactly at its size limit, so the next event has to make room before it is
    // written.
    WriteFileAtomically(file, std::string(LocalAnalytics::MaxFileSize, '\n'));
    Platform().SendEvent("Fresh");
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr("Fresh")));

    std::filesystem::remove(file);
    // A folder under the file's name makes every write fail. Two events are lost, but the log may
    // say so only once.
    std::filesystem::create_directory(file);
    Platform().SendEvent("Lost");
    Platform().SendEvent("Lost");
    EXPECT_EQ(TimesLogged("analytics events are lost"), 1);
}

TEST_F(AndroidPlatformTest, OnlyTheFirstLaunchIsANewInstallationAndNoKeyIsLogged) {
    Boot();
    EXPECT_THAT(ReadFile(options.dataFolder / "preferences.json").value_or(""), HasSubstr("firstSession"));
    Boot();
    EXPECT_EQ(TimesLogged("for a new installation"), 1);
    EXPECT_EQ(TimesLogged("for an existing installation"), 1);

    const auto deployment = Platforms::Android::DeploymentSettings::Of(GetWorld());
    EXPECT_EQ(TimesLogged(deployment.analyticsKey) + TimesLogged(deployment.remoteConfigClientId), 0);
}

TEST_F(AndroidPlatformTest, ARemoteLoadMenuTakesEffectOnTheNextRun) {
    Serve(R"({"LoadMenu": "yes"})");
    // The first run still picks its scene without the served value. That value counts from the
    // second run on.
    EXPECT_EQ(Boot(), "PrologueScene");
    EXPECT_EQ(Boot(), "MenuScene");
}

TEST_F(AndroidPlatformTest, FetchingGoesOnAfterAnErrorAndAcrossScenes) {
    Serve("{");
    Boot();
    EXPECT_EQ(TimesLogged("Error: Malformed!"), 1);

    Serve(R"({"difficulty": "hard"})");
    // The retry falls between 9 and 10.1 seconds after the failed start: the value is still
    // missing at the first check and present at the second.
    RunFor(9s);
    EXPECT_EQ(Get<RemoteConfig>().GetString("difficulty", ""), "");
    RunFor(1.1s);
    EXPECT_EQ(Get<RemoteConfig>().GetString("difficulty", ""), "hard");
}

TEST_F(AndroidPlatformTest, TheOfflineOverlayCoversTheScreenInThePlayersLanguageUntilTheNetworkIsBack) {
    options.network = false;
    options.systemLanguage = "uk";
    Boot();
    const auto& title = *Object("NoInternet").Find("Title")->GetComponent<Text>();
    // A point in the very corner must hit the overlay, which shows that it reaches the edges and
    // takes the input there.
    EXPECT_EQ(Get<Ui>().ObjectAt({1, 1}), &Object("NoInternet"));
    EXPECT_EQ(title.GetText(), "Нет связи");
    Get<Settings::SettingsModel>().SetLanguage("en");
    EXPECT_EQ(title.GetText(), "No connection");

    // Game time is stopped, so the overlay can only go away if the network is polled in real time.
    Get<Clock>().SetTimeScale(0.0f);
    SetNetwork(true);
    RunFor(2.05s);
    EXPECT_FALSE(Object("NoInternet").IsActive());
}

TEST_F(AndroidPlatformTest, NoneOfItExistsOnDesktop) {
    options.isPhone = false;
    options.network = false;
    Boot();
    Platform().SendEvent("GameStarted");
    RunFor(5s);
    for (const char* name : {"CAS", "Varioqub", "InternetChecker", "AdCard"}) {
        EXPECT_EQ(GetWorld().FindObject(name), nullptr) << name;
    }
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_FALSE(Platform().HasKey("firstSession"));
}

}  // namespace
}  // namespace Orvane::Tests
