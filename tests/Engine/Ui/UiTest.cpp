/*
 * Loads small canvases from JSON, sends them touches and mouse events, and checks layout, input
 * routing, text and the vertices to be drawn. Submitted events take effect when frames run, which
 * Finger does after each touch. Screen positions count from the bottom left, and the window starts
 * at the size of the reference area, so canvas units equal pixels until a test resizes it.
 */
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Joystick.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Ui.h"
#include "Harness/EngineTest.h"

#include <numbers>

namespace Orvane::Tests {
namespace {

using namespace Engine;

class UiTest : public EngineTest {
protected:
    UiTest() { options.size = {1920, 1080}; }

    void LoadCanvas(std::string_view children) {
        LoadObjects(
            fmt::format(R"({{"name": "Canvas", "components": {{"Canvas": {{}}}}, "children": [{}]}})", children));
    }

    Text& LoadText(std::string_view size, std::string_view fields) {
        // Doubled braces come out of fmt::format as single ones; the bare pairs take the size and
        // the extra fields.
        LoadCanvas(fmt::format(R"({{"name": "Label", "components": {{"RectTransform": {{"size": {}}},
            "Text": {{"font": "fonts/OpenSans-Semibold.ttf", {}}}}}}})",
                               size, fields));
        return Find<Text>();
    }

    void CountClicks(std::string_view name) {
        _subscriptions += Find<Button>(name).Clicked.Subscribe([this] { ++clicks; });
    }

    void Finger(int id, TouchPhase phase, Vec2 position) {
        Submit(Touch{id, phase, position});
        RunFrames();
    }

    void ExpectOnScreen(std::string_view name, Vec2 min, Vec2 max) {
        const auto corners = UiFrame::Of(Object(name)).ScreenCorners();
        // Corner 0 is the lower left and corner 2 the upper right.
        EXPECT_THAT(corners[0], IsNear(min, 0.01f)) << name;
        EXPECT_THAT(corners[2], IsNear(max, 0.01f)) << name;
    }

    DrawList Drawn() { return Get<Ui>().BuildOverlay().screen; }

    static constexpr Vec2 Middle{960, 540};
    int clicks = 0;

private:
    Subscriptions _subscriptions;
};

TEST_F(UiTest, TheReferenceAreaFitsAnyWindowWhileAnchorsFollowItsEdges) {
    LoadCanvas(R"({"name": "Area", "components": {"RectTransform": {"size": [1920, 1080]}}},
        {"name": "Corner", "components": {"RectTransform": {"anchor": "TopRight", "position": [-20, -20], "size": [100, 60]}}},
        {"name": "Bar", "components": {"RectTransform": {"anchor": "Bottom", "stretch": "Width", "size": [0, 80],
                                                         "margins": [40, 0, 100, 0]}}})");
    Get<Screen>().SetSize({960, 720});
    // The scale is the smaller of 960/1920 and 720/1080, so 0.5: the area becomes 960 by 540 and
    // is centred, leaving 90 pixels below and above.
    ExpectOnScreen("Area", {0, 90}, {960, 630});
    // Anchored to the window's corner and not the area's: 960 - 10 = 950 and 720 - 10 = 710, with
    // a size of 50 by 30.
    ExpectOnScreen("Corner", {900, 680}, {950, 710});
    // The margins of 40 and 100 are halved too, so the bar runs from 20 to 960 - 50 = 910.
    ExpectOnScreen("Bar", {20, 0}, {910, 40});
    Get<Screen>().SetSize({2520, 1080});
    // Now the height decides and the scale is 1; the spare 600 pixels of width are split evenly.
    ExpectOnScreen("Area", {300, 0}, {2220, 1080});
    ExpectOnScreen("Bar", {40, 0}, {2420, 80});
}

TEST_F(UiTest, AStackClosesUpRoundHiddenChildren) {
    LoadCanvas(R"({"name": "Stack", "components": {"RectTransform": {"anchor": "BottomLeft", "size": [200, 0]},
                                                   "StackLayout": {"spacing": 10, "fit": true}}, "children": [
        {"name": "A", "components": {"RectTransform": {"size": [200, 50]}}},
        {"name": "B", "components": {"RectTransform": {"size": [200, 30]}}},
        {"name": "C", "components": {"RectTransform": {"size": [100, 20], "position": [5, 0]}}}]})");
    // The fitted height is 50 + 30 + 20 plus two gaps of 10, that is 120, and A takes the top 50
    // of it.
    ExpectOnScreen("A", {0, 70}, {200, 120});
    Object("B").SetActive(false);
    // Without B both its height and one gap go: 50 + 20 + 10 = 80.
    ExpectOnScreen("A", {0, 30}, {200, 80});
    // C is centred in the width of 200, from 50 to 150, and its own position then shifts it by 5.
    ExpectOnScreen("C", {55, 0}, {155, 20});
}

TEST_F(UiTest, AButtonClicksOnlyWhenPressedAndLetGoOverIt) {
    LoadCanvas(R"({"name": "Go", "template": "templates/ui/button.json"})");
    CountClicks("Go");
    Click("Go");
    EXPECT_EQ(clicks, 1);

    const Vec2 away(10, 10);
    // None of these count: let go elsewhere, pressed elsewhere, and a touch that is cancelled over
    // the button.
    for (const auto& [from, to, end] : {std::tuple(Middle, away, TouchPhase::Ended),
                                        {away, Middle, TouchPhase::Ended},
                                        {Middle, Middle, TouchPhase::Canceled}}) {
        Finger(1, TouchPhase::Began, from);
        Finger(1, end, to);
    }
    EXPECT_EQ(clicks, 1);

    // Both events arrive before the same frame, so a button that merely sampled the state once a
    // frame would miss them.
    Submit(MouseButtonEvent{true});
    Submit(MouseButtonEvent{false});
    RunFrames();
    EXPECT_EQ(clicks, 2) << "a click shorter than a frame";
}

TEST_F(UiTest, CoversAndGroupsKeepClicksFromAButton) {
    // Cover is the later sibling and so lies over the group; its colour has zero alpha, yet it
    // still takes the click.
    LoadCanvas(R"({"name": "Group", "components": {"CanvasGroup": {}},
                   "children": [{"name": "Go", "template": "templates/ui/button.json"}]},
                  {"name": "Cover", "components": {"Image": {"color": "#00000000", "raycastTarget": true}}})");
    CountClicks("Go");
    Click("Go");
    // From here one obstacle at a time stands in the way: the group, and then the button itself.
    Find<Image>("Cover").SetRaycastTarget(false);
    Find<CanvasGroup>().SetInteractable(false);
    Click("Go");
    Find<CanvasGroup>().SetInteractable(true);
    Find<Button>().SetInteractable(false);
    Click("Go");
    EXPECT_EQ(clicks, 0);

    Find<Button>().SetInteractable(true);
    Click("Go");
    EXPECT_EQ(clicks, 1);
    // The group's setting reaches the button inside it, so nothing is left under the pointer.
    Find<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(Get<Ui>().ObjectAt(Middle), nullptr);
}

TEST_F(UiTest, ATapThatClosesAPanelDoesNotReachTheWorld) {
    LoadCanvas(R"({"name": "Panel", "template": "templates/ui/backdrop.json", "children": [
        {"name": "Close", "template": "templates/ui/button.json", "components": {"Button": {"clickOnPress": true}}}]})");
    const Subscription close = Find<Button>().Clicked.Subscribe([&] { Object("Panel").SetActive(false); });
    Finger(0, TouchPhase::Began, Middle);
    EXPECT_FALSE(Object("Panel").IsActive());
    // The panel is already gone, but the press that closed it must still count as the interface's,
    // or the same tap would also act on the world behind.
    EXPECT_TRUE(Get<Ui>().BlocksWorld(Middle));
    RunFrames();
    EXPECT_FALSE(Get<Ui>().BlocksWorld(Middle));
}

TEST_F(UiTest, OneFingerSteersWhileAnotherPressesAndAHiddenStickLetsGo) {
    LoadCanvas(
        R"({"name": "Stick", "template": "templates/ui/joystick.json", "components": {"RectTransform": {"anchor": "BottomLeft"}}},
                  {"name": "Jump", "template": "templates/ui/button.json", "components": {"Button": {"clickOnPress": true}}})");
    CountClicks("Jump");
    // The stick's centre is at (240, 240); 65 pixels up gives half a deflection, so 130 is a full
    // one.
    Finger(1, TouchPhase::Began, {240, 305});
    EXPECT_THAT(Find<Joystick>().Direction(), IsNear(Vec2(0, 0.5f), 0.001f));
    Finger(2, TouchPhase::Began, Middle);
    Finger(3, TouchPhase::Began, {100, 100});
    // Finger 1 keeps the stick although others have come down since, and far outside it the
    // direction is held to length 1.
    Finger(1, TouchPhase::Moved, {1500, 240});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Find<Joystick>().Direction(), IsNear(Vec2(1, 0), 0.001f));

    // Finger 1 is still down, so hiding has to reset the direction without a release.
    Object("Stick").SetActive(false);
    EXPECT_EQ(Find<Joystick>().Direction(), Vec2(0));
}

TEST_F(UiTest, ASliderFollowsADragBeyondItsEndsAndReportsOnlyChanges) {
    LoadCanvas(R"({"template": "templates/ui/slider.json", "components": {"Slider": {"minValue": 2, "maxValue": 6}}})");
    std::vector<float> values;
    const Subscription changed = Find<Slider>().ValueChanged.Subscribe([&](float value) { values.push_back(value); });
    // The middle of 2 to 6 is 4, and the handle goes to the finger.
    Finger(0, TouchPhase::Began, Middle);
    EXPECT_THAT(UiFrame::Of(Object("Handle")).ScreenCenter(), IsNear(Middle, 0.01f));
    // Past the right end the value stops at 6, so letting go farther out reports nothing new.
    Finger(0, TouchPhase::Moved, {1800, 0});
    Finger(0, TouchPhase::Ended, {1900, 0});
    EXPECT_THAT(values, ElementsAre(4.0f, 6.0f));
}

TEST_F(UiTest, HoverNoticesReachAncestorsOnce) {
    struct Listener : Component, IPointerHoverHandler {
        void OnPointerEnter() override { heard += "in "; }
        void OnPointerExit() override { heard += "out "; }
        std::string heard;
    };
    LoadCanvas(R"({"name": "Parent", "children": [{"template": "templates/ui/button.json"}]})");
    // Parent has nothing to hit itself, so it hears of the pointer through its child. The second
    // move below stays on the button and must add no notice.
    const auto& listener = Object("Parent").AddComponent<Listener>();
    for (const Vec2 position : {Middle, Middle + 5.0f, Vec2(0)}) {
        Submit(MouseMoveEvent{position});
        RunFrames();
    }
    EXPECT_EQ(listener.heard, "in out ");
}

TEST_F(UiTest, TextWrapsWithinItsRectangleEvenWithAnEndlessWord) {
    Text& text = LoadText("[300, 400]", R"("size": 40)");
    text.SetText("Слушай ветер " + std::string(30, 'W') + " again");
    EXPECT_FALSE(text.Overflows());
    for (const DrawList::Vertex& vertex : Drawn().vertices) {
        // Half the width is 150; the other 5 pixels are slack for the glyph quads.
        EXPECT_NEAR(vertex.position.x, Middle.x, 155.0f);
    }
    // So many wide letters, broken into lines of 300 units, need more height than the 400 given.
    text.SetText(std::string(300, 'W'));
    EXPECT_TRUE(text.Overflows());
}

TEST_F(UiTest, TextShrinksToFitOrItsRectangleHugsIt) {
    constexpr std::string_view Words = R"("text": "A rather long label", "size": 60)";
    EXPECT_TRUE(LoadText("[300, 80]", Words).Overflows());
    EXPECT_FALSE(LoadText("[300, 80]", fmt::format(R"({}, "minSize": 20)", Words)).Overflows());
    EXPECT_FALSE(LoadText("[450, 0]", fmt::format(R"({}, "fit": "Both", "padding": [10, 5])", Words)).Overflows());
    // Two lines at 1.3 times the size of 60 make 156, and the padding adds 5 above and below.
    EXPECT_NEAR(Find<RectTransform>().Size().y, 2 * 60 * 1.3f + 10, 0.01f);
    EXPECT_LT(Find<RectTransform>().Size().x, 400.0f);
}

TEST_F(UiTest, BalancedTextLeavesNoWordAloneOnItsLastLine) {
    const Text& text =
        LoadText("[600, 0]", R"("text": "one one one one one one one one", "fit": "Both", "balance": true)");
    // Eight words split four and four are as large as four over one, since the longest line sets
    // the width; the other label therefore serves as the measure.
    const Vec2 balanced = text.FitSize({600, 0});
    EXPECT_THAT(
        balanced,
        IsNear(LoadText("[600, 0]", R"("text": "one one one one\none", "fit": "Both")").FitSize({600, 0}), 0.01f));
}

TEST_F(UiTest, TagsColourCodePointsAndOddBytesStillDrawInOneCall) {
    Text& text = LoadText("[900, 200]", R"("color": "#ffffff80")");
    text.SetText("Я <color=#ff0000>ж</color><b>\xff語");
    // The colour tags vanish, but the b tag is not recognised and stays as three characters. With
    // two letters, a space, the odd byte and the last ideograph that makes 8.
    EXPECT_EQ(text.CharacterCount(), 8);
    text.Poses()[0].alpha = 0.0f;
    const DrawList drawn = Drawn();
    EXPECT_EQ(drawn.batches.size(), 1);
    // Of the 8, the space has no quad and the first letter is hidden by its alpha of 0, which
    // leaves 6 quads of 4 vertices.
    ASSERT_EQ(drawn.vertices.size(), 6 * 4);
    // The tag sets the red, while the alpha of 80 still comes from the label's colour.
    EXPECT_EQ(drawn.vertices[0].color, *Color::FromHex("#ff000080"));
    EXPECT_EQ(drawn.vertices[4].color, text.GetColor());
}

TEST_F(UiTest, GlyphsAreRasterisedForTheWindowsSize) {
    LoadText("[900, 200]", R"("text": "H")");
    for (const Int2 size : {Int2(800, 600), Int2(3840, 2160)}) {
        Get<Screen>().SetSize(size);
        const DrawList drawn = Drawn();
        const Vec2 texels = (drawn.vertices[2].uv - drawn.vertices[0].uv) * Vec2(drawn.batches[0].texture->Size());
        // One texel per pixel: a glyph is as large in its texture as on the screen, so it is
        // neither blurred nor shrunk. The sign is dropped because the texture may run the other
        // way.
        EXPECT_THAT(glm::abs(texels), IsNear(Vec2(drawn.vertices[2].position - drawn.vertices[0].position), 0.01f));
    }
}

TEST_F(UiTest, AFadingImageFollowsHalfACosineToNothingAndStopsAtItsFill) {
    LoadCanvas(R"({"name": "Shade", "components": {"RectTransform": {"size": [1000, 100]},
                                                    "Image": {"color": "#ffffffcc", "fadesRight": true}}})");
    const auto expectFade = [&](float fillEnd) {
        const DrawList drawn = Drawn();
        ASSERT_FALSE(drawn.vertices.empty());
        const Vec3 left = drawn.vertices.front().position;
        const float width = 1000.0f;
        for (std::size_t quad = 0; quad < drawn.vertices.size(); quad += 4) {
            // Vertices 0 and 2 of a quad are opposite corners, so they carry the colours of its
            // left and right ends.
            const auto& [from, to] = std::pair(drawn.vertices[quad], drawn.vertices[quad + 2]);
            EXPECT_LE(to.position.x - left.x, width * fillEnd + 0.01f);
            for (int eighth = 0; eighth <= 8; ++eighth) {
                const float step = static_cast<float>(eighth) / 8.0f;
                const float share = (glm::mix(from.position.x, to.position.x, step) - left.x) / width;
                // The colour's cc is 0.8; a share of 0 gives 0.8, 0.5 gives 0.4 and 1 gives 0.
                const float wanted = 0.8f * (0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * share));
                // The straight blend inside a quad must stay within half a step of an 8-bit
                // channel from the curve.
                EXPECT_NEAR(glm::mix(from.color.a, to.color.a, step), wanted, 0.5f / 255.0f) << share;
            }
        }
        EXPECT_NEAR((drawn.vertices.back().position.x - left.x) / width, fillEnd, 0.001f);
        EXPECT_TRUE(std::ranges::all_of(drawn.batches, [](const auto& batch) { return !batch.texture; }));
    };
    expectFade(1.0f);
    Find<Image>().SetFillAmount(0.3f);
    // The fill cuts the curve off and doesn't squeeze it: alpha at the cut is still about 0.64.
    expectFade(0.3f);

    EXPECT_THAT(ContentErrorOf([&] {
                    LoadCanvas(R"({"components": {"Image": {"sprite": "images/panel.png", "fadesRight": true}}})");
                }),
                HasSubstr("no sprite on an image that fades"));
}

TEST_F(UiTest, AWorldCanvasReadsLeftToRightAlongItsForwardAxis) {
    LoadObjects(R"({"position": [5, 1, 0], "rotation": [0, 90, 0],
                    "components": {"Canvas": {"space": "World", "size": [2000, 1000]}, "Image": {"fillAmount": 0.25}}})");
    const DrawList drawn = Get<Ui>().BuildOverlay().world;
    ASSERT_EQ(drawn.vertices.size(), 4);
    // 1000 canvas units make one world unit. Turned to face +X, the canvas has its left edge at z
    // = 1, and a quarter of its width of 2 ends at z = 0.5.
    EXPECT_THAT(drawn.vertices[0].position, IsNear(Vec3(5, 0.5f, 1), 0.001f));
    EXPECT_THAT(drawn.vertices[2].position, IsNear(Vec3(5, 1.5f, 0.5f), 0.001f));
}

TEST_F(UiTest, AWorldCanvasNearerThanItsNearestLooksNoLarger) {
    LoadObjects(R"({"components": {"Camera": {}}},
                   {"name": "Sign", "position": [0, 0, 4], "rotation": [0, 180, 0],
                    "components": {"Canvas": {"space": "WorldOnTop", "size": [1000, 1000], "nearest": 2}, "Image": {}}})");
    const auto width = [&] {
        const DrawList drawn = Get<Ui>().BuildOverlay().worldOnTop;
        return glm::distance(drawn.vertices.at(0).position, drawn.vertices.at(1).position);
    };
    EXPECT_NEAR(width(), 1.0f, 0.001f);
    Object("Sign").SetPosition({0, 0, 1});
    // At distance 1, under the nearest of 2, the width is scaled by 1/2, so the sign looks as
    // large as it would from 2 away.
    EXPECT_NEAR(width(), 0.5f, 0.001f);
}

}  // namespace
}  // namespace Orvane::Tests
