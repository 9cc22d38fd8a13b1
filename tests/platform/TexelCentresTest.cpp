// The drawing device samples the nearest texel only for quads that sample every texel at its
// centre, where filtering would draw the same picture; every other quad keeps its filter.
#include <gtest/gtest.h>

#include <array>

#include "platform/TexelCentres.h"

namespace {

using platform::QuadCorner;

// A quad from (left, top) to (right, bottom) on the target showing the texels from (u0, v0) to
// (u1, v1), corners in order round it.
std::array<QuadCorner, 4> Quad(double left, double top, double right, double bottom, double u0, double v0,
                               double u1, double v1) {
    return {QuadCorner{left, top, u0, v0}, QuadCorner{right, top, u1, v0}, QuadCorner{right, bottom, u1, v1},
            QuadCorner{left, bottom, u0, v1}};
}

TEST(TexelCentres, OnlyUnscaledUprightQuadsOnWholePixelsSampleTexelCentres) {
    const struct {
        const char* what;
        std::array<QuadCorner, 4> quad;
        bool centres;
    } cases[] = {
        {"one texel a pixel", Quad(10, 20, 42, 52, 64, 0, 96, 32), true},
        {"mirrored across", Quad(10, 20, 42, 52, 96, 0, 64, 32), true},
        {"upside down", Quad(10, 20, 42, 52, 64, 32, 96, 0), true},
        {"rounding of the transform", Quad(10.00002, 20, 42, 51.99998, 64, 0, 96, 32), true},
        {"half a pixel across", Quad(10.5, 20, 42.5, 52, 64, 0, 96, 32), false},
        {"a gauge's part-filled end", Quad(10, 20, 42.7, 52, 64, 0, 96.7, 32), false},
        {"texels between texel edges", Quad(10, 20, 42, 52, 64.5, 0, 96.5, 32), false},
        {"stretched twice", Quad(10, 20, 74, 52, 64, 0, 96, 32), false},
        {"shrunk", Quad(0, 0, 100, 100, 0, 0, 128, 128), false},
        {"a line of no width", Quad(10, 20, 10, 52, 64, 0, 64, 32), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::SamplesTexelCentres(c.quad), c.centres) << c.what;
    }
}

TEST(TexelCentres, AQuarterTurnOrASlantIsFiltered) {
    // The texture's rows run down the screen: a quarter turn of an unscaled picture.
    const std::array<QuadCorner, 4> quarterTurn{QuadCorner{10, 20, 0, 0}, QuadCorner{42, 20, 0, 32},
                                                QuadCorner{42, 52, 32, 32}, QuadCorner{10, 52, 32, 0}};
    const std::array<QuadCorner, 4> slant{QuadCorner{10, 20, 0, 0}, QuadCorner{42, 21, 32, 0},
                                          QuadCorner{41, 53, 32, 32}, QuadCorner{9, 52, 0, 32}};
    EXPECT_FALSE(platform::SamplesTexelCentres(quarterTurn));
    EXPECT_FALSE(platform::SamplesTexelCentres(slant));
}

}  // namespace
