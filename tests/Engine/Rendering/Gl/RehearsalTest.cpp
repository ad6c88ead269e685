/*
 * Runs a Rehearsal on a side context and checks that the window's own picture comes out byte for
 * byte the same afterwards, whether the rehearsal works or fails. Both tests capture a frame, run
 * Start and then Wait on a plan from EveryKind, and capture again. The outcome is read from the
 * log, since a failed rehearsal throws nothing at its caller.
 */
#include "Engine/Rendering/Gl/Rehearsal.h"
#include "Harness/QuadModel.h"
#include "Harness/WindowTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using Use = TextureCache::Use;

/// A white square before the camera, drawn through the window's own renderer.
class RehearsalTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteAsset("models/a.glb", QuadModel(R"({"name": "Wall", "mesh": 0})"));
        LoadObjects(R"({"name": "Eye", "position": [0, 0, -2], "components": {"Camera": {}}},
                       {"name": "Model", "model": "models/a.glb"})");
    }

    /// Of draws of every kind: lit in each way, blended in each way, with textures of each use and shape, on each
    /// layer of the overlay.
    static Rehearsal::Plan EveryKind() {
        Rehearsal::Plan plan;
        const std::array uses{Use::Repeating, Use::Clamped, Use::Magnified, Use::Lightmap};
        for (std::size_t i = 0; i < uses.size(); ++i) {
            // The index is read as two bits. The low one picks the textures and vertex data, the
            // high one blended with lights against unblended with fog. So i = 2 gives an Alpha
            // draw with a lightmap, lights and no fog, and i = 3 an Additive one with emission,
            // probes and vertex colours. Four draws thus switch each feature both on and off.
            const bool isOdd = i % 2 == 1;
            const bool isBlended = i / 2 == 1;
            const TextureCache::Shape shape{uses[i], isOdd, !isOdd};
            // The features, the vertex layout and the optional textures follow the same bits, so a
            // draw with a lightmap also has lightmap UVs and a lightmap shape.
            plan.scene.insert({.features = {.texture = true,
                                            .emissionTexture = isOdd,
                                            .vertexColors = isOdd,
                                            .lightmap = !isOdd,
                                            .probes = isOdd,
                                            .lights = isBlended,
                                            .fog = !isBlended,
                                            .cutout = i == 1,
                                            .transparent = isBlended,
                                            .vertexLights = i == 3},
                               .blending = std::array{Material::Blending::Opaque, Material::Blending::Cutout,
                                                      Material::Blending::Alpha, Material::Blending::Additive}[i],
                               .isDoubleSided = isOdd,
                               .isOutlined = i == 0,
                               .layout = {.normals = true, .uvs = true, .lightmapUvs = !isOdd, .colors = isOdd},
                               .albedo = shape,
                               .emission = isOdd ? std::optional(shape) : std::nullopt,
                               .lightmap = isOdd ? std::nullopt : std::optional(TextureCache::Shape{Use::Lightmap})});
        }
        for (const auto layer : {Rehearsal::Layer::World, Rehearsal::Layer::WorldOnTop, Rehearsal::Layer::Screen}) {
            // Each layer is planned once without a texture and once with one.
            plan.overlay.emplace(layer, std::nullopt);
            plan.overlay.emplace(layer, TextureCache::Shape{Use::Overlay, true, false});
        }
        return plan;
    }
};

TEST_F(RehearsalTest, EveryKindOfDrawIsRehearsedBesideTheWindowWhichDrawsAsBefore) {
    const Texture before = window->Capture(App());
    {
        // The maker is handed over as a function, so the rehearsal decides when the side context
        // is made.
        Rehearsal rehearsal([this] { return window->MakeSideContext(); }, AntiAliasing::EdgeFilter);
        rehearsal.Start(EveryKind());
        rehearsal.Wait();
    }
    // These are fragments of the two warnings that the failing rehearsals below do log, so a
    // silent fallback cannot pass for success.
    EXPECT_EQ(TimesLogged("rehears"), 0);
    EXPECT_EQ(TimesLogged("one at a time"), 0);
    const Texture after = window->Capture(App());
    EXPECT_TRUE(std::ranges::equal(before.Pixels(), after.Pixels()));
    // Two blank pictures would be equal as well.
    EXPECT_FALSE(std::ranges::all_of(after.Pixels(), [](std::uint8_t byte) { return byte == 0; }));
}

/// One that cannot be drawn in.
class LostContext : public SideContext {
public:
    // Fails after the context has been made, which is a later point than a maker that throws.
    void MakeCurrent() override { throw std::runtime_error("the context is lost"); }
    void Release() override {}
};

TEST_F(RehearsalTest, WithoutSideContextsTheWindowDrawsAsBeforeAndSaysWhy) {
    const Texture before = window->Capture(App());
    // The first maker yields no context at all, the second one that fails on use. Each warning
    // must end with the text of the exception that caused it.
    const std::vector<std::pair<SideContextMaker, std::string>> failures{
        {[]() -> std::unique_ptr<SideContext> { throw std::runtime_error("no more windows"); },
         "From now on a new scene's shaders are compiled one at a time: no more windows"},
        {[] { return std::make_unique<LostContext>(); },
         "A rehearsal of the frame's drawing failed, so some of its shaders are compiled as it draws: the context is "
         "lost"}};
    for (const auto& [maker, warning] : failures) {
        Rehearsal rehearsal(maker, AntiAliasing::EdgeFilter);
        rehearsal.Start(EveryKind());
        rehearsal.Wait();
        EXPECT_GE(TimesLogged(warning), 1) << warning;
    }
    // One capture after both failures is enough, as damage from either would still show.
    const Texture after = window->Capture(App());
    EXPECT_TRUE(std::ranges::equal(before.Pixels(), after.Pixels()));
}

}  // namespace
}  // namespace Orvane::Tests
