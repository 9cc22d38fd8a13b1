// A strip of two triangles is drawn as a quad (batched with quads, and sampling the nearest texels
// when one texel a pixel) and shows the same pixels as its two triangles drawn as a plain list:
// the same diagonal, so that colours that differ at each corner shade the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "GraphicsTestSupport.h"
#include "platform/DrawingDevice.h"

using namespace graphics_test;

namespace {

constexpr int kSide = 16;

// Laid out in the order of the flags passed to Draw: three position floats, a 32-bit colour, two
// texture coordinates. Reordering the members would make the device read the wrong bytes.
struct Vertex {
    float x, y, z;
    std::uint32_t argb;
    float u, v;
};

class StripQuad : public OffscreenGraphics {
protected:
    // Draws one frame and returns the canvas. The 2 given to Draw counts triangles, not vertices,
    // so it fits both the strip of four vertices and the list of six.
    Pixels Drawn(platform::PrimitiveKind kind, const std::vector<Vertex>& vertices,
                 const std::shared_ptr<platform::ITexture>& texture) {
        BeginFrame(0xFF000000u);
        platform::IDrawingDevice& device = Device();
        EXPECT_TRUE(device.SetTexture(0, texture));
        EXPECT_TRUE(
            device.SetSamplerFilters(0, {platform::TextureFilter::Linear, platform::TextureFilter::Linear,
                                         platform::TextureFilter::None}));
        EXPECT_TRUE(
            device.Draw(kind, platform::kVertexPosition | platform::kVertexColor | platform::kVertexTexCoord,
                        vertices.data(), 2));
        // Unbound again so that the texture does not stay on the stage for later drawing.
        EXPECT_TRUE(device.SetTexture(0, nullptr));
        EndFrame();
        return Canvas();
    }
};

TEST_F(StripQuad, AStripDrawsWhatItsTwoTrianglesDraw) {
    auto texture =
        Device().CreateTexture(kSide, kSide, platform::PixelFormat::Argb8888, platform::TextureUse::Image);
    ASSERT_NE(texture, nullptr);
    std::vector<std::uint32_t> texels;
    for (int i = 0; i < kSide * kSide; ++i) {
        // Multiplying by a large odd number scatters the colours, so that a shifted or filtered
        // sample shows. Texel 1 is 0x9E3779B1 >> 8, stored as 0xFF9E3779.
        texels.push_back(0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8 & 0xFFFFFFu));
    }
    ASSERT_TRUE(texture->Write(platform::PixelRect{0, 0, kSide, kSide}, texels.data(), kSide));
    const struct {
        const char* what;
        float side;  // on the target
        std::uint32_t colours[4];
        std::shared_ptr<platform::ITexture> texture;
    } cases[] = {
        {"a colour at each corner", 40, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}, nullptr},
        {"one texel a pixel", kSide, {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}, texture},
        {"scaled, tinted at each corner", 40, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}, texture},
    };
    for (const auto& drawn : cases) {
        // At side 16 the quad spans 99.5 to 115.5, at side 40 it reaches 139.5; pixel (110, 110),
        // checked below, is inside both.
        const float left = 99.5f, top = 99.5f, right = left + drawn.side, bottom = top + drawn.side;
        const std::vector<Vertex> strip{{left, top, 0, drawn.colours[0], 0, 0},
                                        {right, top, 0, drawn.colours[1], 1, 0},
                                        {left, bottom, 0, drawn.colours[2], 0, 1},
                                        {right, bottom, 0, drawn.colours[3], 1, 1}};
        // Triangles 0-1-2 and 2-1-3 share the edge from the top right to the bottom left corner,
        // as in a strip. Cut along the other diagonal, the corner colours would blend differently
        // inside.
        const std::vector<Vertex> list{strip[0], strip[1], strip[2], strip[2], strip[1], strip[3]};
        const Pixels asStrip = Drawn(platform::PrimitiveKind::TriangleStrip, strip, drawn.texture);
        const Pixels asList = Drawn(platform::PrimitiveKind::TriangleList, list, drawn.texture);
        int differing = 0;
        for (std::size_t i = 0; i < asStrip.argb.size(); ++i) {
            differing += asStrip.argb[i] != asList.argb[i];
        }
        EXPECT_EQ(differing, 0) << drawn.what;
        // Two equal but empty pictures would pass the count above.
        EXPECT_NE(asStrip.At(110, 110), 0xFF000000u) << drawn.what;
    }
}

}  // namespace
