// Quads drawn one texel a pixel beside filtered ones (scaled, or half a pixel off) in one run of
// draws: each keeps the picture it has when drawn alone, the filtered ones filtered.
#include <gtest/gtest.h>

#include <vector>

#include "GraphicsTestSupport.h"

using namespace graphics_test;

namespace {

constexpr int kSide = 16;

// Red differs from column to column and green from row to row (37 * 7 = 259 wraps to 3), and blue
// flips between 0 and 0xFF at each step, so filtering or a shift by one texel changes the colours.
platform::Image Pattern() {
    platform::Image image{kSide, kSide, false, {}};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const auto red = static_cast<std::uint32_t>(x * 37 & 0xFF),
                       green = static_cast<std::uint32_t>(y * 53 & 0xFF);
            image.argb.push_back(0xFF000000u | red << 16 | green << 8 | ((x + y) % 2) * 0xFFu);
        }
    }
    return image;
}

class TexelCentreRuns : public OffscreenGraphics {
protected:
    // The quads go into one frame with one texture, so that the renderer can gather them into a
    // single run.
    Pixels Drawn(ITalosTexture* texture, const std::vector<TaRect>& quads) {
        BeginFrame(0xFF000000u);
        for (const TaRect& destination : quads) {
            EXPECT_EQ(Sprites().DrawTexture(texture, &destination, nullptr), kTaOk);
        }
        EndFrame();
        return Canvas();
    }
};

TEST_F(TexelCentreRuns, EachQuadDrawsAsItDoesAlone) {
    ITalosTexture* texture = TextureOf(Pattern());
    // The quads cover x from 100 to 116, 200 to 224, 300.5 to 316.5 and 400 to 416. None overlap,
    // so pictures drawn alone can be laid together.
    const TaRect unscaled{100, 100, 100 + kSide, 100 + kSide};
    const TaRect otherUnscaled{400, 100, 400 + kSide, 100 + kSide};
    const TaRect scaled{200, 100, 200 + 1.5f * kSide, 100 + 1.5f * kSide};
    const TaRect halfOff{300.5f, 100, 300.5f + kSide, 100 + kSide};
    const struct {
        const char* what;
        std::vector<TaRect> quads;
    } cases[] = {
        {"scaled after unscaled", {unscaled, scaled}},
        {"unscaled after scaled", {scaled, unscaled}},
        {"half a pixel off between two unscaled", {unscaled, halfOff, otherUnscaled}},
    };
    for (const auto& run : cases) {
        const Pixels together = Drawn(texture, run.quads);
        std::vector<Pixels> alone;
        for (const TaRect& quad : run.quads) {
            alone.push_back(Drawn(texture, {quad}));
        }
        int differing = 0;
        for (std::size_t i = 0; i < together.argb.size(); ++i) {
            std::uint32_t expected = 0xFF000000u;
            for (const Pixels& one : alone) {
                // Takes the pixel from whichever lone picture drew there, else the background. A
                // texel that is itself opaque black, as the first one is, gives the same value
                // either way.
                expected = one.argb[i] != 0xFF000000u ? one.argb[i] : expected;
            }
            differing += together.argb[i] != expected;
        }
        EXPECT_EQ(differing, 0) << run.what;
    }
    // Alone, the unscaled quad shows its texels as they are.
    const Pixels single = Drawn(texture, {unscaled});
    const platform::Image pattern = Pattern();
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Exact equality: with the quad's corner at (100, 100), texel (x, y) must land on
            // pixel (100 + x, 100 + y) with no neighbour mixed in.
            EXPECT_EQ(single.At(100 + x, 100 + y), pattern.argb[static_cast<std::size_t>(y) * kSide + x]);
        }
    }
    texture->Release();
}

}  // namespace
