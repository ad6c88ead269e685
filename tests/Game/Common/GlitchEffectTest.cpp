/*
 * Plays and stops a glitch effect with round timings and reads its progress from the intensity it
 * writes to the post-process volume on the same object.
 */
#include "Engine/Rendering/PostProcessVolume.h"
#include "Game/Common/GlitchEffect.h"
#include "Harness/GameTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

class GlitchEffectTest : public GameTest {
protected:
    /// A run of a second whose intensity climbs straight from 0 to 1, and a fade of a second.
    void LoadGlitch() {
        LoadObjects(R"({"name": "Glitch", "components": {
            "PostProcessVolume": {"digitalGlitch": {}},
            "GlitchEffect": {"effectDuration": 1, "fadeOutDuration": 1, "minIntensity": 0, "maxIntensity": 1}}})");
    }

    float Intensity() { return Find<PostProcessVolume>("Glitch").GetDigitalGlitch()->intensity; }
};

TEST_F(GlitchEffectTest, AStopInTheClosingFadeFadesOnFromWhereItIs) {
    LoadGlitch();
    auto& glitch = Find<Common::GlitchEffect>("Glitch");
    glitch.Stop();
    RunFor(0.2s);
    EXPECT_EQ(Intensity(), 0.0f);

    glitch.Play();
    // One second of climb and half of the one-second fade leave the intensity near 0.5.
    RunFor(1.5s);
    const float halfway = Intensity();
    EXPECT_NEAR(halfway, 0.5f, 0.1f);
    glitch.Stop();
    RunFor(0.7s);
    // The stop starts a new full second of fade from the current value: after 0.7 s, 0.3 of it is
    // left, about 0.15. The old fade would already have reached 0.
    EXPECT_NEAR(Intensity(), halfway * 0.3f, 0.05f);
    RunFor(0.4s);
    EXPECT_EQ(Intensity(), 0.0f);
}

}  // namespace
}  // namespace Orvane::Tests
