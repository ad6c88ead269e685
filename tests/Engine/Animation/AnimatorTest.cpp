/*
 * Checks how an Animator picks, loops and fades the clips of a one-bone model by reading where the
 * bone ends up. Load writes the model and a puppet with its states, Set changes their conditions,
 * and the frames run afterwards carry the change to the bone.
 */
#include "Engine/Animation/Animator.h"
#include "Harness/EngineTest.h"
#include "Harness/QuadModel.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

class AnimatorTest : public EngineTest {
protected:
    // `states` is pasted into the JSON array as it stands; its last entry must have no "when", or
    // the load fails.
    void Load(const std::string& states = R"({"clip": "Hover", "when": ["Up"]}, {"clip": "Turn", "when": ["Round"]},
                                             {"clip": "Slide"})") {
        WriteAsset("models/a.glb", QuadModel(R"({"name": "Bone"})"));
        LoadObjects(R"({"name": "Puppet", "model": "models/a.glb", "components": {"Animator": {
            "model": "models/a.glb", "parameters": ["Up", "Round"], "fadeDuration": 0.5, "states": [)" +
                    states + "]}}}");
    }

    void Set(std::string_view parameter, bool value) { Find<Animator>().SetBool(Animator::NameToId(parameter), value); }
    Vec3 BonePosition() { return Object("Bone").Position(); }
};

TEST_F(AnimatorTest, LoopsItsClipInScaledTime) {
    Load();
    RunFor(1.25s);
    EXPECT_THAT(BonePosition(), IsNear(Vec3(0.5f, 0, 0.5f), 0.01f));
    Get<Clock>().SetTimeScale(0.0f);
    RunFor(0.3s);
    EXPECT_THAT(BonePosition(), IsNear(Vec3(0.5f, 0, 0.5f), 0.01f));
}

TEST_F(AnimatorTest, CrossFadesWithoutAJumpEvenWhenInterrupted) {
    Load();
    RunFrames();
    Set("Up", true);
    RunFor(0.25s);
    // Halfway through the 0.5 second fade to Hover, which holds the bone at y = 1, the height is
    // 0.5.
    EXPECT_NEAR(BonePosition().y, 0.5f, 0.01f);

    Set("Up", false);
    Set("Round", true);
    // Thirty frames last as long as one fade. The new fade has to start from the blended pose,
    // since a bone that snapped back from y = 0.5 would move more than 0.15 in one frame.
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = BonePosition();
        RunFrames();
        EXPECT_THAT(BonePosition(), IsNear(before, 0.15f)) << frame;
    }
    // What the clip does not move is back at rest, and it has played from its start.
    EXPECT_THAT(BonePosition(), IsNear(Zero, 0.01f));
    EXPECT_THAT(Object("Bone").Forward(), IsNear(glm::normalize(Vec3(1, 0, 1)), 0.01f));
}

TEST_F(AnimatorTest, TheFirstStateThatHoldsPlaysAndAtTheStartWithoutAFade) {
    Load();
    Set("Round", true);
    Set("Up", true);
    RunFrames();
    // Hover is listed before Turn, so it wins while both hold. A fade would leave y far below 1
    // after one frame.
    EXPECT_THAT(BonePosition(), IsNear(Vec3(0, 1, 0), 1e-4f));
}

TEST_F(AnimatorTest, FaultyStatesAreErrors) {
    for (const auto& fault : std::vector<std::pair<std::string, std::string>>{
             {R"({"clip": "Fly"})", "no animation \"Fly\""},
             {R"({"clip": "Hover", "when": ["Down"]}, {"clip": "Slide"})", "\"Down\" is not among the parameters"},
             {R"({"clip": "Hover", "when": ["Up"]})", "expected a last state without"}}) {
        EXPECT_THAT(ContentErrorOf([&] { Load(fault.first); }), HasSubstr(fault.second));
    }
}

}  // namespace
}  // namespace Orvane::Tests
