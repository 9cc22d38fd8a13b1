/*
 * Checks how the dungeon camera turns a followed object's position into a centre, a drawing origin
 * and a view rectangle. The fixture shares one player at (1000, 800) and one camera in follow
 * mode; tests reset the camera, then move the player or start a shake and step Update with a
 * chosen frame time. The expected numbers rest on a half view of 640 by 360. A shake shifts the
 * origin only, while the lift moves both origin and rectangle.
 */
#include "world/DungeonCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/GameObjFakes.h"

namespace {

// The float literal matters: 1 / 60 in integers would be 0 and no time would pass.
constexpr float kFrame = 1.0f / 60;

class DungeonCameraTest : public ::testing::Test {
protected:
    DungeonCameraTest() : player(GameObjCreation{}) {
        player.SetPixelPosition(1000, 800);
        camera.SetMode(CDungeonCamera::eMode::Follow);
        camera.SetFollowed(&player);
        camera.SetLift(75);
    }

    // Declared before the camera, so it is destroyed after the object that was given its address.
    TestObj player;
    CDungeonCamera camera;
};

TEST_F(DungeonCameraTest, WithoutSmoothTheViewFollowsThePlayerExactlyEveryFrame) {
    camera.Reset(0, 0);
    for (int frame = 0; frame < 5; ++frame) {
        // The last frame puts the player at (1148, 756), so the origin is (508, 321).
        player.SetPixelPosition(1000.0f + 37 * frame, 800.0f - 11 * frame);
        camera.Update(kFrame);
        EXPECT_FLOAT_EQ(camera.GetCentre()[0], player.GetPixelPosition()[0]);
        EXPECT_FLOAT_EQ(camera.GetCentre()[1], player.GetPixelPosition()[1]);
        EXPECT_FLOAT_EQ(camera.GetOrigin()[0], player.GetPixelPosition()[0] - 640);
        EXPECT_FLOAT_EQ(camera.GetOrigin()[1], player.GetPixelPosition()[1] - 360 - 75);
    }
    const ObjRect view = camera.GetViewRect();
    EXPECT_FLOAT_EQ(view.left, camera.GetCentre()[0] - 640);
    EXPECT_FLOAT_EQ(view.right, camera.GetCentre()[0] + 640);
    // The lift shifts top and bottom alike, so the rectangle stays 720 high.
    EXPECT_FLOAT_EQ(view.top, camera.GetCentre()[1] - 360 - 75);
    EXPECT_FLOAT_EQ(view.bottom, camera.GetCentre()[1] + 360 - 75);
}

TEST_F(DungeonCameraTest, ResetCentresOnTheFollowedObjectOrThePointGiven) {
    // The point (5, 5) loses to the followed object; it counts only once nothing is followed.
    camera.Reset(5, 5);
    EXPECT_FLOAT_EQ(camera.GetCentre()[0], 1000);
    EXPECT_FLOAT_EQ(camera.GetOrigin()[1], 800 - 360 - 75);
    camera.SetFollowed(nullptr);
    camera.Reset(300, 200);
    EXPECT_FLOAT_EQ(camera.GetCentre()[0], 300);
    camera.SetMode(CDungeonCamera::eMode::Free);
    camera.Reset(40, 50);
    camera.Update(kFrame);
    EXPECT_FLOAT_EQ(camera.GetCentre()[1], 50);
}

TEST_F(DungeonCameraTest, TheSpringClosesTenTimesTheDistanceTimesDtEachFrame) {
    camera.Reset(0, 0);
    camera.SetSmooth(true);
    player.SetPixelPosition(1100, 800);
    camera.Update(0.01f);  // the target moved: the spring also damps by the target's motion
    // Measured after the first step, so the next one has a resting target and only the distance
    // acts.
    const float before = 1100 - camera.GetCentre()[0];
    camera.Update(0.01f);
    // 10 * 0.01 closes a tenth of the distance, so nine tenths remain: 90 would become 81.
    EXPECT_NEAR(1100 - camera.GetCentre()[0], before * 0.9f, 0.001f);
    EXPECT_FLOAT_EQ(camera.GetCentre()[1], 800);
}

// Frames of half a second, as a slow software renderer draws, close on the player as short ones do,
// and never swing past it.
TEST_F(DungeonCameraTest, SlowFramesCloseOnThePlayerWithoutSwingingAway) {
    camera.Reset(0, 0);
    camera.SetSmooth(true);
    player.SetPixelPosition(1900, 800);
    float distance = 900;
    for (int frame = 0; frame < 10; ++frame) {
        // Ten times the distance times 0.5 is five times the distance: a bare step would cover
        // 4500 of the 900 and overshoot.
        camera.Update(0.5f);
        const float now = 1900 - camera.GetCentre()[0];
        EXPECT_GE(now, 0) << frame;
        EXPECT_LE(now, distance) << frame;
        distance = now;
    }
    EXPECT_LT(distance, 1);
}

TEST_F(DungeonCameraTest, ASmoothFollowWithTheTargetOnTheCentreMovesNothing) {
    camera.Reset(0, 0);
    camera.SetSmooth(true);
    camera.Update(kFrame);
    EXPECT_FLOAT_EQ(camera.GetCentre()[0], 1000);
    EXPECT_FLOAT_EQ(camera.GetCentre()[1], 800);
}

TEST_F(DungeonCameraTest, AShakeSwingsUpToItsAmplitudeDiesOutAndLeavesNoOffset) {
    camera.Reset(0, 0);
    camera.StartShake(8, 0.5f, 4);
    std::vector<float> peaks(4, 0.0f);
    float elapsed = 0;
    while (camera.IsShaking()) {
        camera.Update(kFrame);
        elapsed += kFrame;
        const float offset = camera.GetShakeOffset()[0];
        EXPECT_LE(std::abs(offset), 8.0f);
        EXPECT_FLOAT_EQ(camera.GetShakeOffset()[1], offset);  // both periods are T / n
        EXPECT_FLOAT_EQ(camera.GetOrigin()[0], 1000 - 640 + offset);
        EXPECT_FLOAT_EQ(camera.GetViewRect().left, 1000 - 640);
        // Four swings in 0.5 s last 0.125 s each; the clamp keeps a last frame at 0.5 s, index 4,
        // inside the vector.
        const int swing = std::min(3, static_cast<int>(elapsed / 0.125f));
        peaks[swing] = std::max(peaks[swing], std::abs(offset));
    }
    EXPECT_NEAR(elapsed, 0.5f, 2 * kFrame);
    EXPECT_GT(peaks[0], 6.0f);
    // Read from the back the peaks must rise, so each swing is no larger than the one before.
    EXPECT_TRUE(std::is_sorted(peaks.rbegin(), peaks.rend()));
    EXPECT_EQ(camera.GetShakeOffset()[0], 0);
    EXPECT_FLOAT_EQ(camera.GetOrigin()[0], 1000 - 640);
}

// Regression: a shake of zero swings divided the elapsed time by a period of 0, and one of zero duration
// divided by the duration; both leave the view still.
TEST_F(DungeonCameraTest, AShakeOfZeroSwingsOrZeroDurationDoesNotDivideByZero) {
    camera.Reset(0, 0);
    camera.StartShake(8, 0.5f, 0);
    // 40 frames are about 0.67 s, past the duration of 0.5 s, so the shake must also have ended.
    for (int frame = 0; frame < 40; ++frame) {
        camera.Update(kFrame);
        EXPECT_EQ(camera.GetShakeOffset()[0], 0);
        EXPECT_FALSE(std::isnan(camera.GetOrigin()[0]));
    }
    EXPECT_FALSE(camera.IsShaking());
    camera.StartShake(8, 0, 4);
    EXPECT_FALSE(camera.IsShaking());
    camera.Update(kFrame);
    EXPECT_FLOAT_EQ(camera.GetOrigin()[0], 1000 - 640);
}

}  // namespace
