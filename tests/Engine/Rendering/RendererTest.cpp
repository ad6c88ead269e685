/*
 * Renders small scenes offscreen and compares single pixels, whole pictures or triangle counts
 * with values worked out by hand. A test loads a generated model through Load, changes settings or
 * objects, and reads the result through ColorAt or Channels, each of which captures a new frame.
 * The model's square spans -0.5 to 0.5 in x and y. Its file's z axis points the other way from the
 * world's, so a node at z 0.5 stands at -0.5, nearer the camera.
 */
#include "Engine/Host/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Harness/EngineTest.h"
#include "Harness/QuadModel.h"

#include <numeric>

namespace Orvane::Tests {
namespace {

using namespace Engine;

const Vec3 Black{0.0f};

/// Draws real frames offscreen, through a camera 2 m before the origin.
class RendererTest : public EngineTest {
protected:
    void SetUp() override {
        // The size has to be set before the window is built from the options.
        options.size = {256, 144};
        window.emplace(options, Window::Mode::Offscreen);
    }

    /// The nodes of a QuadModel, and further objects.
    void Load(std::string_view nodes, std::string_view tops = "0", const std::string& objects = {}) {
        WriteAsset("models/a.glb", QuadModel(nodes, tops));
        LoadObjects(R"({"name": "Eye", "position": [0, 0, -2], "components": {"Camera": {}}},
                       {"name": "Model", "model": "models/a.glb"})" +
                    (objects.empty() ? "" : "," + objects));
    }

    /// From 0 to 255, where that point of the world shows.
    Vec3 ColorAt(Vec3 point) {
        // The point must be one the camera can project, or value() throws.
        const Int2 pixel = Find<Camera>().WorldToScreenPoint(point).value();
        const Texture picture = window->Capture(App());
        // Screen points count y from the bottom, picture rows from the top. With a height of 144,
        // y = 0 is row 143.
        const std::size_t row = options.size.y - 1 - pixel.y;
        const std::size_t index = row * options.size.x + pixel.x;
        const auto* bytes = &picture.Pixels()[4 * index];
        return {bytes[0], bytes[1], bytes[2]};
    }

    /// What the screen should show for an amount of linear light.
    static Vec3 Shown(Vec3 light) { return 255.0f * (1.055f * glm::pow(light, Vec3(1.0f / 2.4f)) - 0.055f); }

    // Red, green and blue of each pixel in turn, without alpha. They are ints so that callers can
    // subtract and sum them.
    std::vector<int> Channels() {
        const Texture picture = window->Capture(App());
        std::vector<int> channels;
        for (std::size_t i = 0; i < picture.Pixels().size(); i += 4) {
            channels.insert(channels.end(), &picture.Pixels()[i], &picture.Pixels()[i + 3]);
        }
        return channels;
    }

    std::optional<Window> window;
};

TEST_F(RendererTest, ASurfaceShowsItsAlbedoTimesItsLightmapAndTheAmbientIntensity) {
    Load(R"({"name": "Wall", "mesh": 0})");
    // A texture of one texel gives the same colour wherever it is sampled, so the square needs no
    // particular UVs.
    const auto texel = [](Color color) {
        const glm::u8vec3 bytes = glm::round(Vec3(color.r, color.g, color.b) * 255.0f);
        return std::make_shared<Texture>(Int2(1), std::vector<std::uint8_t>{bytes.r, bytes.g, bytes.b, 255});
    };
    const Color albedo{1.0f, 0.6f, 0.4f};
    const Color baked{0.6f, 0.6f, 0.8f};
    Find<MeshRenderer>().SetMaterials({std::make_shared<Material>(Material{.texture = texel(albedo)})});
    Find<MeshRenderer>().SetLightmap(texel(baked), 2.0f);
    for (const float ambient : {1.0f, 0.3f}) {
        Get<RenderSettings>().ambientIntensity = ambient;
        // The factors multiply as linear light, so both colours are converted first and the
        // product is encoded last.
        EXPECT_THAT(ColorAt(Zero), IsNear(Shown(albedo.Linear() * baked.Linear() * 2.0f * ambient), 4.0f));
    }
    // Beyond the square's edge at 0.5.
    EXPECT_EQ(ColorAt({0.7f, 0, 0}), Black);
}

TEST_F(RendererTest, AFarTextureShowsTheMeanOfItsTexels) {
    Load(R"({"name": "Wall", "mesh": 0})");
    auto& renderer = Find<MeshRenderer>();
    // A copy, as the UVs are added to it before it is handed back as a new mesh.
    Mesh square = *renderer.GetMesh();
    for (const Vec3 corner : square.positions) {
        // Maps the square onto the whole texture, with v growing downwards.
        square.uvs.emplace_back(corner.x + 0.5f, 0.5f - corner.y);
    }
    renderer.SetMesh(std::make_shared<Mesh>(square));
    // One column in four is white. Some sizes on the way down are odd, and the square is some 60 pixels wide.
    const Int2 size{1000, 36};
    std::vector<std::uint8_t> stripes(std::size_t{4} * size.x * size.y, 255);
    for (std::size_t i = 0; i < stripes.size(); i += 4) {
        // The width is a multiple of 4, so counting texels through the whole picture keeps the
        // white columns aligned from row to row. Alpha stays 255.
        const std::uint8_t value = (i / 4) % 4 == 0 ? 255 : 0;
        std::fill_n(&stripes[i], 3, value);
    }
    renderer.SetMaterials(
        {std::make_shared<Material>(Material{.texture = std::make_shared<Texture>(size, stripes), .isLit = false})});
    for (const float x : {-0.3f, -0.1f, 0.0f, 0.2f}) {
        // A quarter of 255 is 64. That is the mean of the stored values; a mean taken in linear
        // light would show about 137. Some 17 texels fall on each pixel, so plain sampling would
        // give stripes of black and white.
        EXPECT_THAT(ColorAt({x, 0, 0}), IsNear(Vec3(64.0f), 8.0f)) << x;
    }
}

TEST_F(RendererTest, WithoutALightmapASurfaceTakesTheSideOfTheProbeThatItFaces) {
    Load(R"({"name": "Prop", "mesh": 0},
            {"name": "Probe", "extras": {"probe": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.1, 0.3, 0.6]}})",
         "0, 1");
    // The probe holds six colours of three numbers each. Five are white, so only the last, for the
    // side towards the camera, can give this result.
    EXPECT_THAT(ColorAt(Zero), IsNear(Shown({0.1f, 0.3f, 0.6f}), 3.0f));
}

TEST_F(RendererTest, ALightFallsOffToItsRangeAndLightsOnlyWhatFacesIt) {
    Load(R"({"name": "Wall", "mesh": 0, "scale": [3, 3, 3]},
            {"name": "Lamp", "translation": [0, 0, 0.5], "extras": {"light": [1, 0.5, 0.25, 1, 1]}})",
         "0, 1");
    Get<RenderSettings>().ambientIntensity = 0.0f;
    // The lamp hangs 0.5 m before the wall with a range of 1 m. 1 - 0.5² is 0.75, and squared it
    // leaves about 0.56 of the light.
    EXPECT_THAT(ColorAt(Zero), IsNear(Shown(Vec3(1, 0.5f, 0.25f) * 0.75f * 0.75f), 3.0f));
    // Still on the wall, which reaches to 1.5, but about 1.12 m from the lamp and so out of its
    // range.
    EXPECT_THAT(ColorAt({1, 0, 0}), IsNear(Black, 2.0f));
    // As near as before, but now behind the wall.
    Object("Lamp").SetPosition({0, 0, 0.5f});
    EXPECT_THAT(ColorAt(Zero), IsNear(Black, 2.0f));
}

TEST_F(RendererTest, FogThickensWithDistanceAndEndsWithItsScene) {
    Load(R"({"name": "Wall", "mesh": 0})");
    Get<RenderSettings>() = {.fog = true, .fogColor = {0, 0, 1}, .fogDensity = 0.3f, .ambientIntensity = 0.5f};
    for (const float distance : {2.0f, 5.0f}) {
        // The camera stands at z = -2, so this puts the wall at the wanted distance from it.
        const Vec3 place{0, 0, distance - 2.0f};
        Object("Wall").SetPosition(place);
        // The exponent is the square of density times distance. At 2 m about 0.70 of the wall's
        // own light is left, at 5 m about 0.11.
        const float clear = std::exp(-0.09f * distance * distance);
        EXPECT_THAT(ColorAt(place), IsNear(Shown(glm::mix(Vec3(0, 0, 1), Vec3(0.5f), clear)), 4.0f)) << distance;
    }
    // Loading another scene must put the settings back, or its fog would carry over.
    LoadObjects(R"({"name": "Nothing"})");
    EXPECT_FALSE(Get<RenderSettings>().fog);
}

TEST_F(RendererTest, EitherAntiAliasingSmoothsASlantedEdge) {
    Load(R"({"name": "Wall", "mesh": 0, "rotation": [0, 0, 0.05, 0.99875]})");
    Get<RenderSettings>().ambientIntensity = 0.5f;
    // The wall shows about 187 and the background 0, so a value between these limits comes from a
    // smoothed edge. The turn of about 6 degrees makes the edges cross pixel rows and columns at a
    // slant.
    const auto isBetween = [](int channel) { return channel > 30 && channel < 160; };
    for (const auto antiAliasing : {AntiAliasing::Multisample, AntiAliasing::EdgeFilter}) {
        // emplace destroys the old window before it builds the next, so the two do not exist
        // together.
        window.emplace(options, Window::Mode::Offscreen, antiAliasing);
        // Its rim is 250 pixels long.
        EXPECT_THAT(std::ranges::count_if(Channels(), isBetween) / 3,
                    testing::AllOf(testing::Gt(100), testing::Lt(300)));
        // Smoothing must leave the inside of the square alone.
        EXPECT_THAT(ColorAt(Zero), IsNear(Shown(Vec3(0.5f)), 3.0f));
    }
}

TEST_F(RendererTest, EachPostProcessingParameterChangesThePictureAndNoneFlashes) {
    const std::string squares = R"({"name": "A", "mesh": 0, "translation": [-1, 0.4, 0]},
                                   {"name": "B", "mesh": 0, "translation": [1, -0.4, 0]})";
    const auto load = [&](const std::string& effect) {
        Load(squares, "0, 1", R"({"name": "Volume", "components": {"PostProcessVolume": {)" + effect + "}}}");
        Get<RenderSettings>().ambientIntensity = 0.3f;
    };
    // The baseline has all three effects present with their default values, so a later difference
    // comes from the one parameter that is set.
    load(R"("lensDistortion": {}, "digitalGlitch": {}, "analogGlitch": {})");
    const std::vector<int> plain = Channels();
    for (const char* effect : {R"("lensDistortion": {"intensity": -0.5})", R"("lensDistortion": {"intensity": 0.5})",
                               R"("digitalGlitch": {"intensity": 1})", R"("analogGlitch": {"scanLineJitter": 1})",
                               R"("analogGlitch": {"verticalJump": 1})", R"("analogGlitch": {"horizontalShake": 1})",
                               R"("analogGlitch": {"colorDrift": 1})"}) {
        load(effect);
        int changed = 0;
        for (int frame = 0; frame < 3; ++frame) {
            RunFor(0.1s);
            const std::vector<int> picture = Channels();
            // Counts the channels that differ from the baseline by more than 60. The count adds up
            // over three frames, so an effect that varies with time need not show in each.
            changed += std::inner_product(picture.begin(), picture.end(), plain.begin(), 0, std::plus(),
                                          [](int a, int b) { return std::abs(a - b) > 60; });
            // An effect may move or tear the picture, but not make its brightest spot brighter or
            // double its total light.
            EXPECT_LE(std::ranges::max(picture), std::ranges::max(plain) + 1) << effect;
            EXPECT_LT(std::reduce(picture.begin(), picture.end()), std::reduce(plain.begin(), plain.end()) * 2);
        }
        EXPECT_GT(changed, 600) << effect;
    }
}

TEST_F(RendererTest, AnOutlineRimsWhatIsSeenOfItsObjectButNotWhatIsSeeThroughOnIt) {
    // Thing spans -0.5 to 0.5. Cover lies nearer the camera over its left half, from -1 to 0.
    // Shade is a child of Thing, from 0.6 to 1.6, with the see-through mesh.
    Load(R"({"name": "Thing", "mesh": 0, "children": [2]}, {"name": "Cover", "mesh": 0, "translation": [-0.5, 0, 0.1]},
            {"name": "Shade", "mesh": 1, "translation": [1.1, 0, 0]})",
         "0, 1");
    // Unlit surfaces are black, so what shows is the outline.
    Get<RenderSettings>().ambientIntensity = 0.0f;
    auto& outline = Object("Thing").AddComponent<Outline>();
    // Just outside the right edge is the rim. Further in there is next to none of it, and at 0.6
    // it has already ended.
    EXPECT_GT(ColorAt({0.51f, 0, 0}).r, 120.0f);
    EXPECT_LT(ColorAt({0.3f, 0, 0}).r, 30.0f);
    EXPECT_EQ(ColorAt({0.6f, 0, 0}), Black);
    // Here the rim would be behind Cover.
    EXPECT_EQ(ColorAt({-0.51f, 0, 0}), Black);
    // Shade's outer edge gets no rim, although it belongs to the outlined object.
    EXPECT_EQ(ColorAt({1.61f, 0, 0}), Black);
    outline.SetEnabled(false);
    EXPECT_EQ(ColorAt({0.51f, 0, 0}), Black);
}

TEST_F(RendererTest, ARoomIsDrawnOnlyWhereAPortalShowsIt) {
    // A box is given as its lowest corner and then its highest. The eye starts in Here, and Thing
    // stands in There at z = 2. The two rooms meet at z = 0, where the doorway is 0.8 m wide.
    Load(R"({"name": "Here", "extras": {"room": [-5, -2, -3, 5, 2, 0]}},
            {"name": "There", "extras": {"room": [-5, -2, 0, 5, 2, 5]}, "children": [3]},
            {"name": "Doorway", "extras": {"portal": [-0.4, -1, -0.1, 0.4, 1, 0.1]}},
            {"name": "Thing", "mesh": 0, "translation": [0, 0, -2]})",
         "0, 1, 2");
    EXPECT_NE(ColorAt({0, 0, 2}), Black);
    const int withThing = window->Draw(App()).triangles;

    // Even the near edge of Thing, at x = 2, is seen along a line that crosses z = 0 at x = 1,
    // well outside the doorway's 0.4. The square's two triangles are therefore left out.
    Object("Thing").SetPosition({2.5f, 0, 2});
    EXPECT_EQ(window->Draw(App()).triangles, withThing - 2);
    // At -0.05 the eye is inside the portal's own box, and at -3.5 it is beyond Here's end at -3.
    // Neither place may hide the other room.
    for (const float eye : {-0.05f, -3.5f}) {
        Object("Eye").SetPosition({0, 0, eye});
        EXPECT_EQ(window->Draw(App()).triangles, withThing) << "in the doorway, and in no room";
    }
}

TEST_F(RendererTest, FromIndoorsWhatIsOutOfDoorsShowsOnlyThroughAWindow) {
    // Garden is 6 m wide and in no room, so it counts as out of doors.
    Load(R"({"name": "Inside", "extras": {"room": [-5, -2, -3, 5, 2, 0]}},
            {"name": "Window", "extras": {"portal": [-0.3, -0.3, -0.1, 0.3, 0.3, 0.1]}},
            {"name": "Garden", "mesh": 0, "translation": [0, 0, -1], "scale": [6, 6, 1]})",
         "0, 1, 2");
    const Vec3 throughWindow{0, 0, 1};
    // Seen from z = -2, the line to this point crosses the wall at x = 1, while the window ends at
    // 0.3. Garden has to be cut off there, not merely drawn or skipped as a whole.
    const Vec3 behindWall{1.5f, 0, 1};
    EXPECT_NE(ColorAt(throughWindow), Black);
    EXPECT_EQ(ColorAt(behindWall), Black);

    Object("Eye").SetPosition({0, 0, -3.5f});
    EXPECT_NE(ColorAt(behindWall), Black) << "from out of doors";
    Object("Eye").SetPosition({0, 0, 0.05f});
    // From z = 0.05 the point 1 m further back lies at a narrower angle. The line to it still
    // meets Garden, at about x = 0.73.
    EXPECT_NE(ColorAt(behindWall + Vec3(0, 0, 1)), Black) << "in the window";
}

TEST_F(RendererTest, WhatStandsIndoorsShowsWholeWhereItReachesThroughAWall) {
    // Figure stands at z = -1 inside the room, but spans -0.8 to 0.8 where the walls are at 0.6.
    Load(R"({"name": "Narrow", "extras": {"room": [-0.6, -2, -3, 0.6, 2, 0]}},
            {"name": "Window", "extras": {"portal": [-0.3, -0.3, -0.1, 0.3, 0.3, 0.1]}},
            {"name": "Figure", "mesh": 0, "translation": [0, 0, 1], "scale": [1.6, 1, 1]})",
         "0, 1, 2");
    // The line to this point leaves the room outside the window, so a figure treated as out of
    // doors would be cut away here.
    EXPECT_NE(ColorAt({0.5f, 0.3f, -1}), Black) << "away from the window";
}

TEST_F(RendererTest, ASkinFollowsItsJointAndItsBlendShape) {
    Load(R"({"name": "Joint"}, {"name": "Skin", "mesh": 0, "skin": 0})", "0, 1");
    auto& skin = Find<SkinnedMeshRenderer>();
    // Only the joint moves, not the skin's object.
    Object("Joint").SetPosition({0, 0.6f, 0});
    EXPECT_NE(ColorAt({-0.3f, 0.6f, 0}), Black);
    EXPECT_EQ(ColorAt(Zero), Black);

    // The full shape shifts the square by 1, so a weight of 50 moves it from -0.5..0.5 to 0..1.
    skin.SetBlendShapeWeight(skin.BlendShapeIndex("Aside"), 50.0f);
    // A name that the mesh lacks has to be harmless; the positions below allow for Aside alone.
    skin.SetBlendShapeWeight(skin.BlendShapeIndex("Unknown"), 100.0f);
    EXPECT_EQ(ColorAt({-0.1f, 0.6f, 0}), Black);
    EXPECT_NE(ColorAt({0.9f, 0.6f, 0}), Black);
    EXPECT_EQ(ColorAt({1.1f, 0.6f, 0}), Black);
}

TEST_F(RendererTest, ASkinWhoseJointIsGoneIsDrawnWhereItsObjectPutsIt) {
    Load(R"({"name": "Joint"}, {"name": "Skin", "mesh": 0, "skin": 0})", "0, 1");
    Object("Joint").SetPosition({0, 0.6f, 0});
    EXPECT_NE(ColorAt({-0.3f, 0.6f, 0}), Black);

    Object("Joint").Destroy();
    // Destruction takes effect at the end of a frame.
    RunFrames();
    EXPECT_NE(ColorAt({-0.3f, 0, 0}), Black);
    EXPECT_EQ(ColorAt({-0.3f, 0.6f, 0}), Black);
}

TEST_F(RendererTest, ASkinKeepsNoWeightForAShapeBeyondItsFour) {
    Load(R"({"name": "Joint"}, {"name": "Skin", "mesh": 0, "skin": 0})", "0, 1");
    auto& skin = Find<SkinnedMeshRenderer>();
    auto mesh = std::make_shared<Mesh>(*skin.GetMesh());
    // Adds copies of the first shape until there is one more than the limit, so the last index is
    // the first without a slot.
    mesh->blendShapes.resize(Mesh::MaxBlendShapes + 1, mesh->blendShapes.front());
    skin.SetMesh(mesh);
    const int extra = static_cast<int>(Mesh::MaxBlendShapes);
    skin.SetBlendShapeWeight(extra, 100.0f);
    EXPECT_EQ(skin.BlendShapeWeight(extra), 0.0f);
    EXPECT_NE(ColorAt({-0.3f, 0, 0}), Black) << "drawn as if the shape were not there";
}

TEST_F(RendererTest, TwoSkinsOfOneMeshEachFollowTheirOwnJoints) {
    Load(R"({"name": "Joint"}, {"name": "Skin", "mesh": 0, "skin": 0})", "0, 1",
         R"({"name": "Lower", "model": "models/a.glb", "position": [0, -0.6, 0]})");
    const auto skins = MeshRenderer::AllActive(App().GetWorld());
    ASSERT_EQ(skins.size(), 2U);
    // With the mesh shared, the pose has to be kept for each skin.
    ASSERT_EQ(skins[0]->GetMesh(), skins[1]->GetMesh());
    EXPECT_NE(ColorAt({-0.3f, 0, 0}), Black);
    EXPECT_NE(ColorAt({-0.3f, -0.6f, 0}), Black);

    // The move takes the second copy's joint along, and the first must not follow.
    Object("Lower").SetPosition({0, 0.6f, 0});
    EXPECT_NE(ColorAt({-0.3f, 0, 0}), Black);
    EXPECT_NE(ColorAt({-0.3f, 0.6f, 0}), Black);
    EXPECT_EQ(ColorAt({-0.3f, -0.6f, 0}), Black);
}

TEST_F(RendererTest, AnEmptyMeshDrawsNothingAndCanBeReplaced) {
    Load(R"({"name": "Thing", "mesh": 0})");
    auto& renderer = Find<MeshRenderer>();
    // Keeps the geometry, since the renderer's mesh is replaced below.
    const Mesh square = *renderer.GetMesh();
    // One mesh has no submeshes, the other two submeshes without content.
    for (const Mesh& empty : {Mesh{}, Mesh{.subMeshes = {{}, {}}}}) {
        renderer.SetMesh(std::make_shared<Mesh>(empty));
        EXPECT_EQ(ColorAt(Zero), Black);
        // A null mesh between the two must be accepted as well.
        renderer.SetMesh(nullptr);
        renderer.SetMesh(std::make_shared<Mesh>(square));
        EXPECT_NE(ColorAt(Zero), Black);
    }
}

TEST_F(RendererTest, GizmosShowOnlyWhenAskedFor) {
    for (const bool gizmos : {false, true}) {
        // Ends the running application, so that the next one starts with the changed option.
        Quit();
        options.gizmos = gizmos;
        Load(R"({"name": "Lamp", "extras": {"light": [1, 1, 1, 1, 0.5]}})");
        // The scene has a light but no mesh, so a pixel that is not black can only come from a
        // gizmo.
        EXPECT_EQ(std::ranges::max(Channels()) > 0, gizmos);
    }
}

}  // namespace
}  // namespace Orvane::Tests
