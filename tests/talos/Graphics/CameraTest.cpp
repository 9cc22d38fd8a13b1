#include "talos/Graphics/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

using Talos::Graphics::TaCamera;
using Talos::Graphics::TaMatrix4;

TEST(Camera, ANewCameraLooksFromItsCornerWithAFourByThreePerspective) {
    const TaCamera camera;
    const TaMatrix4 projection = camera.GetProjectionMatrix();
    const float f = 1.0f / std::tan(0.785398163f / 2);
    EXPECT_NEAR(projection[0], f * 0.75f, 1e-5);
    EXPECT_NEAR(projection[5], f, 1e-5);
    EXPECT_NEAR(projection[10], 10000.0f / -9999.0f, 1e-5);
    EXPECT_NEAR(projection[11], 10000.0f / -9999.0f, 1e-5);
    EXPECT_EQ(projection[14], -1);
    EXPECT_EQ(projection[15], 0);

    const TaMatrix4 view = camera.GetViewMatrix();
    // The eye lands on the origin of the view, the target straight ahead on the negative z axis.
    const float eye[3] = {160, 90, 160};
    for (int r = 0; r < 3; ++r) {
        EXPECT_NEAR(
            view[r * 4] * eye[0] + view[r * 4 + 1] * eye[1] + view[r * 4 + 2] * eye[2] + view[r * 4 + 3], 0,
            1e-3)
            << r;
    }
    const float distance = std::sqrt(160.0f * 160 + 90 * 90 + 160 * 160);
    EXPECT_NEAR(view[11], -distance, 1e-2);  // the target's z
    EXPECT_NEAR(view[1], 0, 1e-6);           // the x axis stays level
    EXPECT_EQ(view[15], 1);
}

// An eye on its target used to normalize a zero vector.
TEST(Camera, AnEyeOnItsTargetGivesZeroRotationRows) {
    TaCamera camera;
    camera.SetEye({5, 5, 5});
    camera.SetTarget({5, 5, 5});
    const TaMatrix4 view = camera.GetViewMatrix();
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(std::isnan(view[i])) << i;
        EXPECT_EQ(view[i], 0) << i;
    }
    camera.SetFlag();
    EXPECT_TRUE(camera.IsFlagSet());
    camera.SetPerspective(1, 2, 3, 4);
    EXPECT_FALSE(camera.IsFlagSet());
}
