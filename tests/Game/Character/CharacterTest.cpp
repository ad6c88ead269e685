/*
 * Puts a player in a test yard, feeds it keys, mouse moves or touches, and checks where the body
 * goes and where the head looks. Yaw reads the body's heading, while pitch is read from the camera
 * object that Head returns. Phone tests set isPhone before the yard loads, so that the on-screen
 * joystick is there to touch.
 */
#include "Engine/Ui/UiFrame.h"
#include "Game/Character/Input/MobileInput.h"
#include "Harness/GameTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

class CharacterTest : public GameTest {
protected:
    // 0 degrees faces +Z and 90 faces +X, which is why x comes first in atan2.
    float Yaw() { return glm::degrees(std::atan2(Player().Object().Forward().x, Player().Object().Forward().z)); }
    SceneObject& Head() { return Player().FirstPersonCamera().Object(); }

    float HeightOfAJump() {
        Press(Key::Space);
        float highest = 0.0f;
        for (int frame = 0; frame < 90; ++frame) {
            highest = std::max(highest, PlayerPosition().y);
            RunFrames();
        }
        return highest;
    }
};

TEST_F(CharacterTest, WalksWithFootstepsAndRunsWhileShiftIsHeld) {
    LoadYard();
    Hold(Key::W, 1s);
    EXPECT_THAT(PlayerPosition(), IsNear(Vec3(0, 0, 2.6f), 0.05f));
    EXPECT_EQ(TimesPlayed("step_player"), 3);

    Submit(KeyEvent{Key::LeftShift, true});
    Hold(Key::A, 1s);
    EXPECT_THAT(PlayerPosition(), IsNear(Vec3(-4.5f, 0, 2.6f), 0.05f));

    Player().Object().SetActive(false);
    // Shift was still held; its release arrives while the body is inactive and must not be lost,
    // or the player would run on.
    Press(Key::LeftShift);
    Player().Object().SetActive(true);
    EXPECT_EQ(Player().Movement().CurrentSpeed(), 2.6f);
}

TEST_F(CharacterTest, ARunHeldWhileTheBodyIsHiddenGoesOnWhenItIsBackOnEitherPlatform) {
    for (const bool isPhone : {false, true}) {
        // The options count for the application that starts next, so the old one must go first.
        Quit();
        options.isPhone = isPhone;
        LoadYard();
        if (isPhone) {
            const Vec2 stick = UiFrame::Of(Object("Joystick")).ScreenCenter();
            Submit(Touch{0, TouchPhase::Began, stick});
            Submit(Touch{0, TouchPhase::Moved, stick + Vec2(0, 300)});
        } else {
            Submit(KeyEvent{Key::LeftShift, true});
        }
        RunFrames(2);
        EXPECT_EQ(Player().Movement().CurrentSpeed(), 4.5f);

        Player().Object().SetActive(false);
        RunFrames(2);
        Player().Object().SetActive(true);
        RunFrames(2);
        EXPECT_EQ(Player().Movement().CurrentSpeed(), 4.5f) << (isPhone ? "phone" : "desktop");
    }
}

TEST_F(CharacterTest, JumpsAndLandsButNeitherJumpsNorWalksWhileLocked) {
    LoadYard();
    EXPECT_NEAR(HeightOfAJump(), 0.6f, 0.08f);
    EXPECT_NEAR(PlayerPosition().y, 0.0f, 0.02f);

    Player().Movement().LockMovement();
    Hold(Key::W, 0.5s);
    Press(Key::Space);
    Player().Movement().UnlockMovement();
    // Gives a jump or step saved up during the lock time to show itself.
    RunFor(0.2s);
    EXPECT_THAT(PlayerPosition(), IsNear(Zero, 0.02f));
}

TEST_F(CharacterTest, TheMouseTurnsTheSameAtAnyFrameRateAndPitchIsLimited) {
    for (const float step : {1.0f / 60.0f, 1.0f / 20.0f}) {
        frameTime = step;
        LoadYard();
        EXPECT_TRUE(Get<Input>().IsCursorLocked());
        Submit(MouseMoveEvent{{}, {500, 5000}});
        RunFor(1s);
        // 500 units turn by 60 degrees whether the second is cut into 60 frames or 20; 5000 units
        // of pitch stop 10 degrees short of straight up.
        EXPECT_NEAR(Yaw(), 60.0f, 2.0f);
        EXPECT_NEAR(Angle(Head().Forward(), WorldUp), 10.0f, 0.1f);
    }
}

TEST_F(CharacterTest, ObservingTakesTheViewUntilItsTargetIsGone) {
    LoadYard(R"({"name": "Radio", "position": [3, 1.6, 0]})");
    Player().FirstPersonCamera().StartObserve(Object("Radio"));
    Submit(MouseMoveEvent{{}, {500, 0}});
    RunFor(2s);
    EXPECT_FALSE(Get<Input>().IsCursorLocked());
    // The radio is level with the eyes and to the right; the mouse move in between has no effect.
    EXPECT_THAT(Head().Forward(), IsNear(WorldRight, 0.01f));

    Object("Radio").Destroy();
    RunFrames(3);
    EXPECT_TRUE(Get<Input>().IsCursorLocked());
    EXPECT_EQ(Head().Parent(), &Player().Object());
    EXPECT_THAT(Head().Forward(), IsNear(WorldForward, 0.01f));
}

TEST_F(CharacterTest, ASecondSpawnReplacesThePlayer) {
    LoadYard();
    const Ref<Character::CharacterComponent> first = Player();
    Get<Character::CharacterFactory>().Spawn();
    RunFrames();
    EXPECT_FALSE(first);
    // The old player's removal must not release the cursor that the new one needs locked.
    EXPECT_TRUE(Get<Input>().IsCursorLocked());
    Get<Settings::SettingsModel>().SetSoundReplicasVolume(0.2f);
    EXPECT_EQ(Player().PlayDialogSoundsAudioSource().Volume(), 0.2f);
}

TEST_F(CharacterTest, TwoFingersWalkAndLookAtOnceAndHiddenControlsDoNeither) {
    options.isPhone = true;
    LoadYard();
    const Vec2 stick = UiFrame::Of(Object("Joystick")).ScreenCenter();
    Submit(Touch{0, TouchPhase::Began, stick + Vec2(0, 50)});
    Submit(Touch{1, TouchPhase::Began, {640, 400}});
    // The drag covers 160 pixels in steps of 8 with frames run between them, while finger 0 holds
    // the stick forward.
    for (int x = 640; x <= 800; x += 8) {
        RunFrames();
        Submit(Touch{1, TouchPhase::Moved, {static_cast<float>(x), 400.0f}});
    }
    RunFrames();
    EXPECT_GT(PlayerPosition().z, 0.3f);
    EXPECT_NEAR(Yaw(), 42.0f, 5.0f);

    Find<Character::Input::MobileInput>().Hide();
    // Both fingers are still down; the pause lets leftover motion fade before the resting position
    // is read.
    RunFor(0.3s);
    const Vec3 position = PlayerPosition();
    const float yaw = Yaw();
    RunFor(1s);
    EXPECT_THAT(PlayerPosition(), IsNear(position, 1e-3f));
    EXPECT_NEAR(Yaw(), yaw, 0.01f);
}

TEST_F(CharacterTest, ADragThatBeginsOnTheLeftNeverLooks) {
    options.isPhone = true;
    LoadYard();
    // One pixel left of 640, where the looking finger above began. The drag then crosses over, but
    // its start decides.
    Submit(Touch{0, TouchPhase::Began, {639, 600}});
    Submit(Touch{0, TouchPhase::Moved, {1000, 600}});
    RunFor(0.5s);
    EXPECT_EQ(Yaw(), 0.0f);
}

}  // namespace
}  // namespace Orvane::Tests
