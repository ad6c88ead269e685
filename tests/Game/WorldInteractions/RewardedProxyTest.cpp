/*
 * Checks an object that shows a rewarded ad first and passes the use on to its target once the ad
 * has been watched. LoadBox builds the box and records in heard who reports a use, the target or
 * the proxy. The tests tap, let the ad succeed, fail, be closed or outlive the scene, and then
 * compare heard and whether the player is still busy.
 */
#include "Game/WorldInteractions/RewardedProxyInteraction.h"
#include "Harness/PhoneTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using namespace WorldInteractions;

class RewardedProxyTest : public PhoneTest {
protected:
    /// A box within reach, straight ahead at eye height.
    void LoadBox() {
        LoadYard(R"({"name": "Box", "template": "mixins/rewarded.json", "position": [0, 1.6, 1.2],
                     "components": {"InteractiveObject": {"hintParent": "."}},
                     "children": [{"components": {"BoxCollider": {"size": [0.3, 0.3, 0.3]}}}],
                     "nodes": {"Reward": {"components": {"NoneInteraction": {}}}}})");
        RunFrames(3);
        // Both listeners write to one list, so the order of the reports can be checked as well.
        listening += Find<MonoInteractable>("Reward").Interacted().Subscribe([this] { heard.emplace_back("target"); });
        listening += Find<RewardedProxyInteraction>().Interacted().Subscribe([this] { heard.emplace_back("proxy"); });
    }

    bool TapShowsAnAd() {
        ClickAt(Get<Screen>().Center());
        return IsAdUp();
    }

    bool IsPlayerBusy() { return Get<InteractionService>().IsInteracting(); }

    Subscriptions listening;
    std::vector<std::string> heard;
};

TEST_F(RewardedProxyTest, AWatchedAdStartsTheTargetAndThenTheProxyRests) {
    StartAds();
    LoadBox();
    ASSERT_TRUE(TapShowsAnAd());
    EXPECT_TRUE(IsPlayerBusy());
    WatchAd();
    EXPECT_THAT(heard, ElementsAre("target", "proxy"));
    EXPECT_FALSE(IsPlayerBusy());

    // The two taps bracket the rest after a watched ad: at 15 s it still lasts, and a second later
    // it is over.
    RunFor(15s);
    EXPECT_FALSE(TapShowsAnAd());
    RunFor(1s);
    EXPECT_TRUE(TapShowsAnAd());
}

TEST_F(RewardedProxyTest, AFailedOrSkippedAdFreesThePlayerToTryAgainAtOnce) {
    StartAds();
    LoadBox();
    SetNetwork(false);
    EXPECT_FALSE(TapShowsAnAd());
    EXPECT_FALSE(IsPlayerBusy());
    // A failed ad reports the proxy without the target. Emptying the list here lets the closed ad,
    // which reports neither, be judged on its own.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("proxy"));

    SetNetwork(true);
    ASSERT_TRUE(TapShowsAnAd());
    CloseAd();
    EXPECT_FALSE(IsPlayerBusy());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(TapShowsAnAd());
}

TEST_F(RewardedProxyTest, ARewardThatOutlivesItsAskerCallsNothing) {
    StartAds();
    LoadBox();
    ASSERT_TRUE(TapShowsAnAd());
    // Replaces the box that asked while its ad is still up. The new box is listened to as well, so
    // an empty list shows that the reward did not reach it either.
    LoadBox();
    WatchAd();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(IsPlayerBusy());
}

TEST_F(RewardedProxyTest, TheObjectIsLeftOutOnDesktop) {
    options.isPhone = false;
    LoadBox();
    // The box is still found by name, so it is switched off rather than missing.
    EXPECT_FALSE(Object("Box").IsActive());
}

}  // namespace
}  // namespace Orvane::Tests
