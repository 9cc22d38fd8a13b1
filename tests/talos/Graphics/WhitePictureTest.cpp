// A picture white throughout (a font's glyph page) is kept as its alpha alone, and reads back and
// draws exactly as the same picture kept with all four channels.
#include "GraphicsTestSupport.h"

using namespace graphics_test;

namespace {

constexpr int kSide = 16;
constexpr int kWidth = kSide + 4;  // four columns beyond the drawn square

class WhitePicture : public OffscreenGraphics {
protected:
    // White with an alpha of its own at each pixel; `marked` puts an opaque black pixel two columns
    // right of the square, which its filtering never samples (on either side, as it wraps).
    static platform::Image GlyphLike(bool marked) {
        platform::Image image{kWidth, kSide, true, std::vector<std::uint32_t>(kWidth * kSide)};
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const auto alpha = static_cast<std::uint32_t>((x * 37 + y * 91) % 256);
                image.argb[static_cast<std::size_t>(y * kWidth + x)] = alpha << 24 | 0x00FFFFFFu;
            }
        }
        if (marked) {
            image.argb[kSide + 2] = 0xFF000000u;
        }
        return image;
    }

    static platform::PixelFormat FormatOf(ITalosTexture* texture) {
        return texture->GetData()->GetDXTexture().GetD3DTexture()->Format();
    }

    // The square drawn tinted, enlarged and turned with each colour operation, over a coloured
    // background.
    Pixels Drawn(ITalosTexture* texture) {
        BeginFrame(0xFF203040u);
        const std::uint32_t operations[] = {kSpriteColorModulate, kSpriteColorAdd,
                                            kSpriteColorPremultiplyAlpha};
        const TaRect source{0, 0, kSide, kSide};
        for (int n = 0; n < 3; ++n) {
            Sprites().SetColorOp(operations[n]);
            Sprites().SetColor(0.9f, 0.4f, 0.2f, 0.8f);
            const float left = 40.0f + 200.0f * static_cast<float>(n);
            const TaRect destination{left, 40, left + 150, 190};
            Sprites().DrawTextureRotated(texture, &destination, &source, 0.4f);
        }
        EndFrame();
        return Canvas();
    }
};

TEST_F(WhitePicture, KeepsItsAlphaAloneAndReadsAndDrawsAsItsFourChannelTwin) {
    ITalosTexture* alphaOnly = TextureOf(GlyphLike(false));
    ITalosTexture* fourChannels = TextureOf(GlyphLike(true));
    ASSERT_NE(alphaOnly, nullptr);
    ASSERT_NE(fourChannels, nullptr);
    EXPECT_EQ(FormatOf(alphaOnly), platform::PixelFormat::Alpha8);
    EXPECT_EQ(FormatOf(fourChannels), platform::PixelFormat::Argb8888);
    EXPECT_EQ(ReadPixels(alphaOnly).argb, GlyphLike(false).argb);

    const bool chosen = Device().TextureBatching();
    for (const bool batching : {false, true}) {
        Device().SetTextureBatching(batching);
        const Pixels expected = Drawn(fourChannels);
        const Pixels drawn = Drawn(alphaOnly);
        ASSERT_EQ(drawn.argb.size(), expected.argb.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < drawn.argb.size(); ++i) {
            differing += drawn.argb[i] != expected.argb[i];
        }
        EXPECT_EQ(differing, 0u) << "batching " << batching;
        EXPECT_NE(drawn.At(115, 115), 0xFF203040u) << "the square was drawn";
    }
    Device().SetTextureBatching(chosen);
    alphaOnly->Release();
    fourChannels->Release();
}

}  // namespace
