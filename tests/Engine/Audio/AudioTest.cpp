/*
 * Measures what AudioSource and AudioMixer produce, either by rendering the loopback output into a
 * buffer or, with no output opened, by asking the source for its state and position. A test that
 * listens opens the loopback first, then loads a source with LoadSource. Listen runs frames and
 * renders one frame's worth of sound after each, which keeps sound and game time in step.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Harness/EngineTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

class AudioTest : public EngineTest {
protected:
    void LoadSource(std::string_view fields) {
        // Doubled braces come out of the formatting as single ones; the lone pair inside
        // AudioSource takes `fields`.
        LoadObjects(fmt::format(R"({{"components": {{"Camera": {{}}, "AudioMixer": {{"parameters": ["Music"]}}}}}},
                                   {{"name": "Source", "components": {{"AudioSource": {{{}}}}}}})",
                                fields));
    }

    /// The root mean square of the left and right channels over some time.
    Vec2 Listen(Duration time) {
        // Two channels, left and right in turn, for a sixtieth of a second.
        std::vector<float> samples(std::size_t{2} * Audio::LoopbackSampleRate / 60);
        Vec2 energy(0.0f);
        float count = 0.0f;
        // The time must round to at least one frame, because `count` is the divisor at the end.
        for (auto frames = std::lround(time.count() * 60.0f); frames > 0; --frames) {
            RunFrames();
            Get<Audio>().Render(samples);
            for (std::size_t i = 0; i < samples.size(); i += 2, ++count) {
                energy += Vec2(samples[i] * samples[i], samples[i + 1] * samples[i + 1]);
            }
        }
        return glm::sqrt(energy / count);
    }
};

TEST_F(AudioTest, TheMixerScalesStreamedMusicInDecibelsDownToSilence) {
    Get<Audio>().OpenLoopback();
    LoadSource(R"("clip": "music/menu.ogg", "group": "Music")");
    // Each call starts the clip again and skips the same 1.5 seconds, so the levels compared come
    // from the same stretch of music.
    const auto levelAt = [&](float decibels) {
        Find<AudioMixer>().SetFloat("Music", decibels);
        Find<AudioSource>().Play();
        Listen(1.5s);
        return Listen(1s).x;
    };
    const float full = levelAt(0.0f);
    EXPECT_GT(full, 0.005f);
    // A change of -20 dB scales the amplitude by 10^(-20/20) = 0.1, and the root mean square
    // scales with it.
    EXPECT_NEAR(levelAt(-20.0f) / full, 0.1f, 0.005f);
    EXPECT_LT(levelAt(-Infinity), 1e-5f);
}

TEST_F(AudioTest, ASpatialLoopGoesOnPastItsEndFromTheSideItIsOn) {
    Get<Audio>().OpenLoopback();
    LoadSource(R"("clip": "sounds/radio1.ogg", "loop": true, "spatial": true, "playOnEnable": true)");
    Object("Source").SetPosition({2, 0, 0});
    // Listens through the whole clip once, so that what follows can be heard only if the loop goes
    // on.
    Listen(Duration(Find<AudioSource>().Clip()->Duration()));
    const Vec2 near = Listen(1s);
    // The source is at x = 2, to the right, and y holds the right channel.
    EXPECT_GT(near.y, 2.0f * near.x);

    Object("Source").SetPosition({12, 0, 0});
    EXPECT_LT(Listen(1s).y, near.y / 2.0f);
}

TEST_F(AudioTest, ALoopGoesOnThroughAnOutputOpenedAgain) {
    Get<Audio>().OpenLoopback();
    LoadSource(R"("clip": "music/menu.ogg", "loop": true, "playOnEnable": true)");
    const float before = Listen(1s).x;
    EXPECT_GT(before, 0.005f);
    Get<Audio>().OpenLoopback();
    // The two listens cover different stretches of the music, so the levels need not match; a
    // quarter still tells sound from silence.
    EXPECT_GT(Listen(1s).x, before / 4.0f);
}

TEST_F(AudioTest, WithoutADeviceAClipStillTakesItsTime) {
    LoadSource(R"("clip": "sounds/glitch.ogg", "playOnEnable": true)");
    const AudioSource& source = Find<AudioSource>();
    // Stops 0.1 seconds short of the end; the next 0.2 seconds go 0.1 past it.
    RunFor(Duration(source.Clip()->Duration() - 0.1f));
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2s);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, APauseHoldsAClipWhereItIsAndAPitchSetWhilePlayingChangesItsTime) {
    // A pitch below the range of 0.1 to 4 plays at 0.1.
    for (const auto& [pitch, paused, played] :
         {std::tuple(1.0f, true, 0.5f), {2.0f, false, 2.5f}, {0.0f, false, 0.6f}}) {
        LoadSource(R"("clip": "sounds/glitch.ogg", "playOnEnable": true)");
        auto& source = Find<AudioSource>();
        // The furthest case gets to 2.5 seconds, so a shorter clip would end before it is checked.
        ASSERT_GT(source.Clip()->Duration(), 2.6f);
        RunFor(0.5s);
        source.SetPitch(pitch);
        source.SetPaused(paused);
        RunFor(1s);
        EXPECT_NEAR(source.PlayedSeconds(), played, 0.02f) << pitch;
        EXPECT_TRUE(source.IsPlaying()) << pitch;
    }
}

TEST_F(AudioTest, ASourceTellsAndMovesOnlyItsOwnClip) {
    LoadSource(R"("clip": "sounds/glitch.ogg")");
    auto& source = Find<AudioSource>();
    source.PlayOneShot(source.Clip());
    RunFor(0.5s);
    // A one-shot of the same clip does not count as the source's own playing.
    EXPECT_EQ(source.PlayedSeconds(), 0.0f);

    source.Play();
    RunFor(0.5s);
    source.PlayOneShot(source.Clip());
    source.Seek(2.0f);
    RunFor(0.25s);
    // The seek to 2 plus 0.25 seconds; the one-shot started just before neither takes the seek nor
    // resets the position.
    EXPECT_NEAR(source.PlayedSeconds(), 2.25f, 0.02f);
}

TEST_F(AudioTest, AClipMovedOnSoundsAsItWouldHaveThere) {
    Get<Audio>().OpenLoopback();
    LoadSource(R"("clip": "music/menu.ogg")");
    auto& source = Find<AudioSource>();
    std::vector<float> samples(std::size_t{2} * Audio::LoopbackSampleRate / 60);
    // What is heard in the frame after a second of the clip.
    const auto heard = [&](int framesBefore) {
        for (int frame = 0; frame < framesBefore; ++frame) {
            RunFrames();
            Get<Audio>().Render(samples);
        }
        RunFrames();
        Get<Audio>().Render(samples);
        // Returns a copy, which the next call needs, as it renders over `samples`.
        return samples;
    };
    source.Play();
    const std::vector<float> played = heard(60);
    source.Play();
    source.Seek(1.0f);
    const std::vector<float> moved = heard(0);
    source.Play();
    const std::vector<float> fromTheStart = heard(0);

    const auto difference = [&](const std::vector<float>& other) {
        float largest = 0.0f;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            largest = std::max(largest, std::abs(other[i] - played[i]));
        }
        return largest;
    };
    // Shows that the comparison can tell two places in the clip apart; without it the small
    // difference below would prove little.
    EXPECT_GT(difference(fromTheStart), 0.01f);
    EXPECT_LT(difference(moved), 0.001f);
}

TEST_F(AudioTest, ASoundDetachedFromAPausedSourceIsHeard) {
    Get<Audio>().OpenLoopback();
    LoadSource(R"("clip": "music/menu.ogg")");
    auto& source = Find<AudioSource>();
    source.SetPaused(true);
    source.PlayDetached(source.Clip());
    EXPECT_GT(Listen(1s).x, 0.005f);
}

}  // namespace
}  // namespace Orvane::Tests
