/*
 * Checks that the pulse wave is zero at 0 and 0.5, reaches +1 between them and -1 after them, and
 * stays within that range.
 */
#include "talos/Utility/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Easing = Talos::Utility::Easing;

namespace {

TEST(EasingTest, ThePulseWaveSwingsOnceBetweenPlusAndMinusOne) {
    EXPECT_FLOAT_EQ(Easing::PulseWave(0), 0);
    EXPECT_NEAR(Easing::PulseWave(0.5f), 0, 1e-6);
    EXPECT_NEAR(Easing::PulseWave(0.2113249f), 1, 1e-5);
    EXPECT_NEAR(Easing::PulseWave(0.7886751f), -1, 1e-5);
    for (float c = 0; c < 1; c += 0.01f) {
        ASSERT_LE(std::abs(Easing::PulseWave(c)), 1.00001f) << c;
    }
}

}  // namespace
