/*
 * Checks interpolation between control points, where t runs from 0 to 1 over one segment and both
 * ends must hit a point. Catmull-Rom covers the middle segment of four points; the two quadratics
 * cover the first and the last segment of three.
 */
#include "talos/Utility/Interpolation.h"

#include <gtest/gtest.h>

using namespace Talos::Utility;

TEST(Interpolation, CatmullRomRunsFromTheSecondToTheThirdPoint) {
    const struct { float t, expected; } cases[] = {{0.0f, 5.0f}, {1.0f, 7.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(InterpolateCatmullRom(c.t, 1.0f, 5.0f, 7.0f, -4.0f), c.expected) << c.t;
    }
    for (float t : {0.0f, 0.3f, 0.5f, 1.0f}) {
        EXPECT_FLOAT_EQ(InterpolateCatmullRom(t, 2.5f, 2.5f, 2.5f, 2.5f), 2.5f) << t;
    }
    // Points on a line are followed along it.
    EXPECT_FLOAT_EQ(InterpolateCatmullRom(0.25f, 0.0f, 1.0f, 2.0f, 3.0f), 1.25f);
}

TEST(Interpolation, QuadraticsPassThroughTheirPoints) {
    // Points of y = t * t at t = 0, 1, 2 (first segment) and t = -1, 0, 1 (last segment).
    const struct {
        float t, first, last;
    } cases[] = {{0.0f, 0.0f, 0.0f}, {0.5f, 0.25f, 0.25f}, {1.0f, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(InterpolateQuadraticFirst(c.t, 0.0f, 1.0f, 4.0f), c.first) << c.t;
        EXPECT_FLOAT_EQ(InterpolateQuadraticLast(c.t, 1.0f, 0.0f, 1.0f), c.last) << c.t;
    }
    // With the points 3, 8 and -1 the first segment runs from 3 to 8 and the last from 8 to -1, so
    // they meet at the middle point.
    EXPECT_FLOAT_EQ(InterpolateQuadraticFirst(0.0f, 3.0f, 8.0f, -1.0f), 3.0f);
    EXPECT_FLOAT_EQ(InterpolateQuadraticFirst(1.0f, 3.0f, 8.0f, -1.0f), 8.0f);
    EXPECT_FLOAT_EQ(InterpolateQuadraticLast(0.0f, 3.0f, 8.0f, -1.0f), 8.0f);
    EXPECT_FLOAT_EQ(InterpolateQuadraticLast(1.0f, 3.0f, 8.0f, -1.0f), -1.0f);
}
