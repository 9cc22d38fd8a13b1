// The conversions of decoded samples: Y'CbCr pixels against the BT.601 formula, with saturation,
// and PCM values with truncation and clamping.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "media/movie/PcmRing.h"
#include "media/movie/YCbCrConverter.h"

namespace {

int Formula(double value) {
    return static_cast<int>(std::clamp(std::lround(value), 0L, 255L));
}

TEST(YCbCrConverterTest, PixelsFollowTheBt601FormulaWithSaturation) {
    const struct {
        int y, cb, cr;
    } samples[] = {
        {16, 128, 128},   // black
        {235, 128, 128},  // white
        {0, 128, 128},    // below black: saturates at 0
        {255, 128, 128},  // above white: saturates at 255
        {81, 90, 240},    // red
        {145, 54, 34},    // green
        {41, 240, 110},   // blue
        {255, 255, 255},  // every channel past its top
        {0, 0, 0},        // every channel past its bottom
        {128, 200, 60},
    };
    for (const auto& s : samples) {
        const std::uint32_t pixel = ConvertYCbCr(
            static_cast<std::uint8_t>(s.y), static_cast<std::uint8_t>(s.cb), static_cast<std::uint8_t>(s.cr));
        const double y = 1.164 * (s.y - 16);
        const int red = Formula(y + 1.596 * (s.cr - 128));
        const int green = Formula(y - 0.391 * (s.cb - 128) - 0.813 * (s.cr - 128));
        const int blue = Formula(y + 2.018 * (s.cb - 128));
        EXPECT_EQ(pixel >> 24, 0xFFu);
        EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xFF), red, 1) << s.y << " " << s.cb << " " << s.cr;
        EXPECT_NEAR(static_cast<int>(pixel >> 8 & 0xFF), green, 1) << s.y << " " << s.cb << " " << s.cr;
        EXPECT_NEAR(static_cast<int>(pixel & 0xFF), blue, 1) << s.y << " " << s.cb << " " << s.cr;
    }
}

// A row takes its chroma from column >> shift, counted from the picture's first column in the frame.
TEST(YCbCrConverterTest, RowsShareChromaByTheShiftFromTheirFirstColumn) {
    const std::uint8_t luma[6] = {16, 16, 16, 235, 235, 235};
    const std::uint8_t cb[3] = {128, 128, 128};
    const std::uint8_t cr[3] = {128, 240, 16};
    std::uint32_t out[4] = {};
    ConvertYCbCrRow(luma, cb, cr, 1, 4, 1, out);  // columns 1 ... 4: chroma 0, 1, 1, 2
    EXPECT_EQ(out[0], ConvertYCbCr(16, 128, 128));
    EXPECT_EQ(out[1], ConvertYCbCr(16, 128, 240));
    EXPECT_EQ(out[2], ConvertYCbCr(235, 128, 240));
    EXPECT_EQ(out[3], ConvertYCbCr(235, 128, 16));
}

TEST(PcmSampleTest, TruncatesTowardsZeroAndClamps) {
    const struct {
        float sample;
        std::int16_t value;
    } cases[] = {
        {0.0f, 0},
        {0.5f, 16383},  // 16383.5 truncated
        {-0.5f, -16383},
        {1.0f, 32767},
        {-1.0f, -32767},
        {1.5f, 32767},
        {-1.5f, -32768},
        {std::numeric_limits<float>::infinity(), 32767},
        {-std::numeric_limits<float>::infinity(), -32768},
        {std::numeric_limits<float>::quiet_NaN(), -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PcmSample(c.sample), c.value) << c.sample;
    }
}

}  // namespace
