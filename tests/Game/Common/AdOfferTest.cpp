/*
 * Checks when an ad offer may appear and what it does to the HUD and the world. The shared state
 * is the gate, AdAvailabilityService: minigames, interactions and text on the HUD close it,
 * InterstitialAdvTimer waits for it before showing the popup, and it also tells whether the popup
 * is up. StartWithAdsOn serves the remote values before starting the ads, then loads a fresh
 * scene.
 */
#include "Engine/Rendering/Outline.h"
#include "Engine/Ui/Joystick.h"
#include "Game/Common/Ads/InterstitialAdvTimer.h"
#include "Game/Hud/HudScreen.h"
#include "Harness/PhoneTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using Common::AdAvailabilityService;
using Common::InterstitialAdvTimer;
using Hud::HudScreenState;
using WorldInteractions::InteractionService;

class AdOfferTest : public PhoneTest {
protected:
    void StartWithAdsOn() {
        Serve(R"({"difficulty": "hard"})");
        StartAds();
        LoadStoryScene();
    }

    /// A HUD, and a vase within reach off to the right.
    void LoadStoryScene() {
        LoadYard(R"({"components": {"HudInstaller": {"hudScreenTemplate": "templates/hud/hud.json"}}},
                    {"name": "Vase", "template": "mixins/usable.json", "position": [1, 1.6, 1],
                     "components": {"InteractiveObject": {"hintParent": "."}, "NoneInteraction": {}},
                     "children": [{"components": {"BoxCollider": {"size": [0.3, 0.3, 0.3]}}}]})");
    }

    AdAvailabilityService& Gate() { return Get<AdAvailabilityService>(); }
};

TEST_F(AdOfferTest, TheGateIsOpenOnlyWithAdsSwitchedOnAndThePlayerIdle) {
    LoadStoryScene();
    // The scene is in place but the ads are not started, so the gate stays shut.
    EXPECT_FALSE(Gate().IsAdAvailable());
    StartWithAdsOn();

    const std::vector<std::function<void()>> occupations = {
        [this] { Get<InteractionService>().StartInteraction(); },
        [this] { Gate().SetIsRadioMinigameActive(true); },
        [this] { Gate().SetIsDanceMinigameActive(true); },
        [this] { Get<Hud::HudScreen>().SwitchState(HudScreenState::TextPrinting); },
        [this] { Get<Hud::HudScreen>().SwitchState(HudScreenState::TextPrintingWithOptions); },
    };
    for (const auto& occupy : occupations) {
        // A fresh scene clears what the previous occupation left behind, so each one is shown to
        // shut the gate by itself.
        LoadStoryScene();
        EXPECT_TRUE(Gate().IsAdAvailable());
        occupy();
        EXPECT_FALSE(Gate().IsAdAvailable());
    }

    // A scene without a HUD must not keep the gate shut.
    LoadObjects("");
    EXPECT_TRUE(Gate().IsAdAvailable());
}

TEST_F(AdOfferTest, ThePopupWaitsForTheGateThenLeadsToAnInterstitialAndGoesAway) {
    StartWithAdsOn();
    Gate().SetIsDanceMinigameActive(true);
    Find<InterstitialAdvTimer>().ShowAdvWithTimer();
    // The offer is held back, not dropped: it appears below once the dance flag clears.
    RunFor(1s);
    EXPECT_FALSE(Object("AdOffer").IsActive());

    Gate().SetIsDanceMinigameActive(false);
    RunFor(0.7s);
    EXPECT_TRUE(Gate().IsAdMenuDisplay());
    EXPECT_FALSE(Find<Joystick>().Object().IsActive());

    Click("AdOfferConfirm");
    ASSERT_TRUE(IsAdUp());
    RunFor(0.4s);
    EXPECT_FALSE(Object("AdOffer").IsActive());
    EXPECT_FALSE(Gate().IsAdMenuDisplay());
    EXPECT_TRUE(Find<Joystick>().Object().IsActive());
    // The fade must be the last child again once the popup has gone.
    EXPECT_EQ(Get<Hud::HudScreen>().Object().Children().back()->Name(), "HudFade");
}

TEST_F(AdOfferTest, TheWorldIgnoresThePlayerBehindThePopupButNotInTheNextScene) {
    StartWithAdsOn();
    const auto isVaseOutlinedWhenFaced = [this] {
        Object("Vase").SetPosition({0, 1.6f, 1});
        RunFrames(5);
        return Find<Outline>("Vase").IsEnabled();
    };
    Find<InterstitialAdvTimer>().ShowAdvWithTimer();
    EXPECT_FALSE(isVaseOutlinedWhenFaced());
    // The popup is not dismissed here; loading a scene must by itself end its hold on the player.
    LoadStoryScene();
    EXPECT_TRUE(isVaseOutlinedWhenFaced());
}

}  // namespace
}  // namespace Orvane::Tests
