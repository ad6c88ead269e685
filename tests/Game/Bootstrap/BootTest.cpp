/*
 * Covers the start of the game: which scene comes first, the fade between scenes, and the
 * development platform. The fixture registers the menu and prologue scenes over an empty asset, so
 * the tests tell them apart by scene name.
 */
#include "Engine/Services/Preferences.h"
#include "Game/Common/SceneTransitionLoader.h"
#include "Game/Platforms/DevPlatform.h"
#include "Harness/GameTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

class BootTest : public GameTest {
protected:
    void SetUpApplication(Application& application) override {
        GameTest::SetUpApplication(application);
        WriteAsset("empty.json", R"({"objects": []})");
        application.GetWorld().AddScene("MenuScene", "empty.json");
        application.GetWorld().AddScene("PrologueScene", "empty.json");
    }
};

TEST_F(BootTest, OnlyAFinishedPrologueLeadsToTheMenu) {
    // Of the stored values tried, 1 alone leads to the menu; 2 shows that being non-zero is not
    // enough.
    for (const auto& [stored, scene] : {std::pair(0, "PrologueScene"), {2, "PrologueScene"}, {1, "MenuScene"}}) {
        Quit();
        Get<Preferences>().SetInt("PrologueCompleted", stored);
        App().LoadFirstScene();
        RunFrames();
        EXPECT_EQ(GetWorld().SceneName(), scene);
    }
}

TEST_F(BootTest, TheLoaderIgnoresASecondRequestAndEndsClearAndOutOfTheWay) {
    auto& loader = Get<Common::SceneTransitionLoader>();
    const Image& panel = Find<Image>("SceneLoader");
    loader.LoadScene("MenuScene");
    // Comes while the first load is under way and is dropped, so MenuScene is what loads below.
    loader.LoadScene("PrologueScene");
    EXPECT_TRUE(panel.IsRaycastTarget());

    RunFor(0.1s);
    // Early on the panel already covers most of the view; after 2 s more it must be clear and let
    // clicks through.
    EXPECT_GT(panel.GetColor().a, 0.5f);
    RunFor(2s);
    EXPECT_EQ(GetWorld().SceneName(), "MenuScene");
    EXPECT_EQ(panel.GetColor().a, 0.0f);
    EXPECT_FALSE(panel.IsRaycastTarget());
}

TEST_F(BootTest, TheDevelopmentPlatformLogsInPlaceOfAnalyticsAndGrantsEveryReward) {
    Platforms::DevPlatform platform(Get<Preferences>());
    platform.SendEvent("QuestPassed", Platforms::IPlatform::Parameters{{"Name", "A"}, {"Next", "B"}});
    EXPECT_EQ(TimesLogged("Send QuestPassed with parameters: [Name, A], [Next, B]"), 1);

    std::string outcome;
    // Both callbacks may be null.
    platform.ShowRewarded(nullptr, nullptr);
    platform.ShowRewarded([&] { outcome += "reward"; }, [&] { outcome += "failure"; });
    EXPECT_EQ(outcome, "reward");
}

}  // namespace
}  // namespace Orvane::Tests
