/*
 * Checks how ads of three kinds, opening, interstitial and rewarded, behave against the
 * placeholder ad card. Served configuration and the network state are set first, then StartAds()
 * or OnBoot() brings the ads up, and WatchAd() or CloseAd() ends the one on screen. The tests
 * follow what an ad does to the rest of the game: the time scale, the pause menu, the touches and
 * the reward callbacks. Reward outcomes gather in one list, so their order and number are checked
 * together.
 */
#include "Engine/Ui/Joystick.h"
#include "Engine/Ui/UiFrame.h"
#include "Game/Hud/HudScreen.h"
#include "Game/Settings/SettingsModel.h"
#include "Harness/PhoneTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

class CasAdsTest : public PhoneTest {
protected:
    // Either callback adds a line to the list, so a request that is dropped without an answer
    // shows up as a missing entry.
    void AskForReward(const std::string& name) {
        Platform().ShowRewarded([this, name] { results.push_back(name + " earned"); },
                                [this, name] { results.push_back(name + " failed"); });
    }

    float TimeScale() { return Get<Clock>().TimeScale(); }

    std::vector<std::string> results;
};

TEST_F(CasAdsTest, OneAdOpensTheGameAsSoonAsThereIsANetworkAndNoneFollowsUnlessSwitchedOn) {
    options.network = false;
    Platform().OnBoot();
    RunFor(10s);
    EXPECT_FALSE(IsAdUp());

    SetNetwork(true);
    RunFor(1s);
    // Closing at once must not work: the opening ad stays up until it has been watched.
    Click("AdClose");
    ASSERT_TRUE(IsAdUp());
    WatchAd();
    EXPECT_FALSE(RunUntil([this] { return IsAdUp(); }, 150s));
}

TEST_F(CasAdsTest, InterstitialsComeEveryAdTimeOfRealTime) {
    WriteAsset("templates/phone/CAS.json", R"({"components": {"AdManager": {}, "AppOpenAd": {}, "InterstitialAd": {},
                                                              "RewardedAd": {}, "CasAds": {}}})");
    for (const auto& [adTime, period] : {std::pair("", 70), {R"(, "AdTime": "")", 30}, {R"(, "AdTime": "20")", 20}}) {
        Quit();
        Serve(fmt::format(R"({{"difficulty": "hard"{}}})", adTime));
        StartAds();
        // With game time stopped, the ads can only keep coming if their timer runs on real time.
        Get<Clock>().SetTimeScale(0.0f);
        ASSERT_TRUE(RunUntil([this] { return IsAdUp(); }, 80s));
        // For an AdTime of "20" the ad is expected at 2 + 20 = 22 seconds on the real clock, give
        // or take 0.2. The 80 second limit above leaves room for the longest case, 72.
        EXPECT_NEAR(Get<Clock>().Now(TimeBase::Real), 2 + period, 0.2);
    }
}

TEST_F(CasAdsTest, AnAdTimeThatIsNoWholeNumberLeavesTheRunWithoutAds) {
    // A word, a fraction and a number too large for 32 bits are each refused, with one error that
    // quotes the value.
    for (const char* adTime : {"soon", "4.5", "99999999999"}) {
        Quit();
        Serve(fmt::format(R"({{"AdTime": "{}"}})", adTime));
        Platform().OnBoot();
        EXPECT_FALSE(RunUntil([this] { return IsAdUp(); }, 5s));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(adTime)));
    }
}

TEST_F(CasAdsTest, AnInterstitialStopsTimeAndGivesBackTheFirstTimeScaleShownOrNot) {
    Serve(R"({"difficulty": "hard"})");
    StartAds();
    // Half speed tells giving back the old scale apart from simply setting it to 1.
    Get<Clock>().SetTimeScale(0.5f);
    Platform().ShowInterstitial();
    RunFor(1s);
    // The second request comes while time already stands at 0. If it stored the scale again,
    // closing the ad would leave the game frozen.
    Platform().ShowInterstitial();
    EXPECT_EQ(TimeScale(), 0.0f);
    WatchAd();
    EXPECT_EQ(TimeScale(), 0.5f);

    SetNetwork(false);
    Platform().ShowInterstitial();
    EXPECT_FALSE(IsAdUp());
    EXPECT_EQ(TimeScale(), 0.5f);
    // Three requests give one report: neither the repeated nor the offline one counts as shown.
    EXPECT_THAT(Reports(), ElementsAre(R"({"event":"InterstitialShown"})"));
}

TEST_F(CasAdsTest, TimeStandsStillUnderAnInterstitialAndThenRunsAsThePauseMenuWants) {
    using enum Hud::HudScreenState;
    struct Case {
        const char* name;
        std::function<void()> before;  ///< What the player does before the ad comes.
        float timeScale;
        Hud::HudScreenState state;
    };
    // In the first two cases the ad comes 0.2 seconds after a key press, while the menu is still
    // changing the time scale. The expected scale is the one the menu was heading for, not the one
    // at that moment.
    const std::vector<Case> cases{
        {"while the menu slows the game down", [this] { Press(Key::Escape), RunFor(0.2s); }, 0.0f, Pause},
        {"while the menu speeds the game up",
         [this] { Press(Key::Escape), RunFor(1s), Press(Key::Escape), RunFor(0.2s); }, 1.0f, Default},
        {"without the menu", [] {}, 1.0f, Default},
    };
    Serve(R"({"difficulty": "hard"})");
    for (const Case& each : cases) {
        Quit();
        StartAds();
        LoadYard(R"({"components": {"HudInstaller": {"hudScreenTemplate": "templates/hud/hud.json"}}})");
        each.before();
        Platform().ShowInterstitial();
        ASSERT_TRUE(IsAdUp()) << each.name;
        const double stopped = Get<Clock>().Now();
        ASSERT_TRUE(RunUntil([this] { return Find<PlaceholderAdCard>().IsWatched(); }));
        // An exact comparison is meant: no game time at all may pass while the ad is being
        // watched.
        EXPECT_EQ(Get<Clock>().Now(), stopped) << each.name;
        CloseAd();
        EXPECT_EQ(TimeScale(), each.timeScale) << each.name;
        EXPECT_EQ(Get<Hud::HudScreen>().State(), each.state) << each.name;
    }
}

TEST_F(CasAdsTest, ARewardGoesOnceToTheLatestAskerAndOnlyForAWatchedAd) {
    AskForReward("early");
    StartAds();
    // Closing the card early answers with neither callback, so "skipped" never appears in the
    // results. "replaced" is missing too, because the next request takes its place.
    AskForReward("skipped");
    CloseAd();
    AskForReward("replaced");
    AskForReward("latest");
    WatchAd();
    // Callers may pass no callbacks, and watching the ad must still work.
    Platform().ShowRewarded(nullptr, nullptr);
    WatchAd();
    SetNetwork(false);
    AskForReward("offline");
    EXPECT_THAT(results, ElementsAre("early failed", "latest earned", "offline failed"));
}

TEST_F(CasAdsTest, TheCardSpeaksTheChosenLanguageAndTakesAllInputEvenFromAHeldStick) {
    StartAds();
    Get<Settings::SettingsModel>().SetLanguage("ru");
    LoadYard();
    const Vec2 stick = UiFrame::Of(Find<Joystick>().Object()).ScreenCenter();
    Submit(Touch{1, TouchPhase::Began, stick});
    // The finger is never lifted in this test, so the stick is still held when the card appears.
    Submit(Touch{1, TouchPhase::Moved, stick + Vec2(0, 60)});
    RunFor(0.3s);
    ASSERT_GT(PlayerPosition().z, 0.1f);

    AskForReward("walking");
    EXPECT_EQ(Object("AdCard").Find("Title")->GetComponent<Text>()->GetText(), "Реклама");
    // The player gets half a second to come to rest before the position is taken for comparison.
    RunFor(0.5s);
    const Vec3 stopped = PlayerPosition();
    RunFor(0.5s);
    EXPECT_THAT(PlayerPosition(), IsNear(stopped, 0.01f));
    EXPECT_THAT(Get<Input>().Touches(), IsEmpty());

    CloseAd();
    // The same held touch is reported again once the card is gone, without a new press.
    EXPECT_EQ(Get<Input>().Touches().size(), 1U);
}

}  // namespace
}  // namespace Orvane::Tests
