// A batch whose texels and colours all have full alpha draws without blending (the same picture,
// cheaper on a software rasterizer); anything see-through still blends: a texel written
// see-through after the image was made, a see-through colour, a see-through image.
#include <gtest/gtest.h>

#include <vector>

#include "GraphicsTestSupport.h"

using namespace graphics_test;

namespace {

constexpr std::uint32_t kBackground = 0xFF0000FFu;
constexpr std::uint32_t kOpaqueRed = 0xFFFF0000u;
constexpr std::uint32_t kHalfRed = 0x80FF0000u;
// Half red over the blue background.
constexpr std::uint32_t kRedOverBlue = 0xFF80007Fu;

class OpaqueBatch : public OffscreenGraphics {
protected:
    // The texture drawn unscaled at (100, 100) over the background, in the sprites' colour.
    Pixels Drawn(ITalosTexture* texture, float alpha) {
        BeginFrame(kBackground);
        Sprites().SetColor(1, 1, 1, alpha);
        const TaRect destination{100, 100, 116, 116};
        EXPECT_EQ(Sprites().DrawTexture(texture, &destination, nullptr), kTaOk);
        Sprites().SetColor(1, 1, 1, 1);
        EndFrame();
        return Canvas();
    }
};

TEST_F(OpaqueBatch, OpaqueTexelsInOpaqueColoursCoverAndAnythingSeeThroughBlends) {
    ITalosTexture* opaque = TextureOf(SolidImage(16, 16, kOpaqueRed));
    ITalosTexture* seeThrough = TextureOf(SolidImage(16, 16, kHalfRed));
    ITalosTexture* rewritten = TextureOf(SolidImage(16, 16, kOpaqueRed));
    const std::vector<std::uint32_t> corner(4, kHalfRed);
    ASSERT_TRUE(rewritten->GetData()->GetDXTexture().GetD3DTexture()->Write(platform::PixelRect{0, 0, 2, 2},
                                                                            corner.data(), 2));
    struct Case {
        const char* what;
        ITalosTexture* texture;
        float alpha;
        std::uint32_t inside;  // at (108, 108)
        std::uint32_t corner;  // at (100, 100)
    };
    const Case cases[] = {
        {"opaque texels, opaque colour", opaque, 1.0f, kOpaqueRed, kOpaqueRed},
        {"see-through colour", opaque, 0.5f, kRedOverBlue, kRedOverBlue},
        {"see-through image", seeThrough, 1.0f, kRedOverBlue, kRedOverBlue},
        {"a corner written see-through later", rewritten, 1.0f, kOpaqueRed, kRedOverBlue},
    };
    for (const Case& drawn : cases) {
        const Pixels canvas = Drawn(drawn.texture, drawn.alpha);
        EXPECT_TRUE(Near(canvas.At(108, 108), drawn.inside, 1))
            << drawn.what << ": " << std::hex << canvas.At(108, 108);
        EXPECT_TRUE(Near(canvas.At(100, 100), drawn.corner, 1))
            << drawn.what << ": " << std::hex << canvas.At(100, 100);
        EXPECT_EQ(canvas.At(99, 99), kBackground) << drawn.what;
    }
    for (ITalosTexture* texture : {opaque, seeThrough, rewritten}) {
        texture->Release();
    }
}

}  // namespace
