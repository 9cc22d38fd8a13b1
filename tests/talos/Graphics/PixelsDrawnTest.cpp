// While asked to, the device counts the pixels its triangles cover on the target: after the
// transform, within the viewport and the scissor rectangle, nothing for a culled or degenerate
// triangle; and the pixels the rasterizer lights agree with the count (to the slanted edges'
// half-covered pixels); a copy of a render target counts the pixels it wrote. Unasked, as it
// starts, it counts nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "GraphicsTestSupport.h"

using namespace graphics_test;

namespace {

constexpr std::uint32_t kBackground = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// The vertex that lands on the target's pixel edge (x, y): pixel centres are on whole coordinates.
PlainVertex OnTarget(float x, float y) {
    return {x - 0.5f, y - 0.5f, 0, kWhite};
}

// The square of the target's pixels from (left, top), its corners in the order of a fan.
std::vector<PlainVertex> Square(float left, float top, float side) {
    return {OnTarget(left, top), OnTarget(left, top + side), OnTarget(left + side, top + side),
            OnTarget(left + side, top)};
}

struct Case {
    const char* what;
    platform::PrimitiveKind kind;
    std::vector<PlainVertex> vertices;
    int count;
    double pixels;      // counted
    int edgeTolerance;  // how far the lit pixels may be from the count
    platform::Matrix4 world = platform::IdentityMatrix();
    bool scissorOn = false;
    platform::PixelRect scissor{};
    platform::CullMode cull = platform::CullMode::None;
};

class PixelsDrawn : public OffscreenGraphics {
protected:
    // The pixels the case's draw counted (with the count on or off), and those it lit on the canvas.
    std::pair<double, int> Drawn(const Case& drawn, bool counting = true) {
        BeginFrame(kBackground);
        platform::IDrawingDevice& device = Device();
        device.SetPixelCounting(counting);
        EXPECT_TRUE(device.SetTexture(0, nullptr));
        device.SetTransform(platform::TransformKind::World, drawn.world);
        device.SetScissor(drawn.scissorOn, drawn.scissor);
        platform::RasterState raster = device.GetRasterState();
        raster.cull = drawn.cull;
        device.SetRasterState(raster);
        const std::uint64_t before = device.PixelsDrawn();
        EXPECT_TRUE(device.Draw(drawn.kind, kPlainFields, drawn.vertices.data(), drawn.count)) << drawn.what;
        const auto counted = static_cast<double>(device.PixelsDrawn() - before);
        device.SetPixelCounting(false);
        raster.cull = platform::CullMode::None;
        device.SetRasterState(raster);
        device.SetScissor(false, {});
        device.SetTransform(platform::TransformKind::World, platform::IdentityMatrix());
        EndFrame();
        const Pixels canvas = Canvas();
        const auto lit = std::count_if(canvas.argb.begin(), canvas.argb.end(),
                                       [](std::uint32_t argb) { return argb != kBackground; });
        return {counted, static_cast<int>(lit)};
    }
};

TEST_F(PixelsDrawn, CountsTheAreaOnTheTargetWithinTheViewportAndScissor) {
    using platform::PrimitiveKind;
    // A square of the target's pixels turned a quarter right round its centre (300, 300).
    const std::vector<PlainVertex> diamond{OnTarget(300, 280), OnTarget(280, 300), OnTarget(300, 320),
                                           OnTarget(320, 300)};
    // Drawn from 0..10 twice as large at (400, 100).
    const platform::Matrix4 doubled{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 399.5f, 99.5f, 0, 1};
    const std::vector<PlainVertex> smallSquare{
        {0, 0, 0, kWhite}, {0, 10, 0, kWhite}, {10, 10, 0, kWhite}, {10, 0, 0, kWhite}};
    // Corners running clockwise on the screen, and the same triangle the other way round.
    const std::vector<PlainVertex> clockwise{OnTarget(600, 100), OnTarget(640, 100), OnTarget(600, 140)};
    const std::vector<PlainVertex> counterClockwise{clockwise[0], clockwise[2], clockwise[1]};
    const Case cases[] = {
        {"a quad inside", PrimitiveKind::QuadList, Square(100, 100, 32), 1, 1024, 0},
        {"a quad half outside the viewport", PrimitiveKind::QuadList, Square(-16, 100, 32), 1, 512, 0},
        {"a quad off the viewport", PrimitiveKind::QuadList, Square(1300, 100, 32), 1, 0, 0},
        {"a scissored quad", PrimitiveKind::QuadList, Square(100, 100, 32), 1, 160, 0,
         platform::IdentityMatrix(), true, platform::PixelRect{110, 105, 126, 115}},
        {"a rotated quad", PrimitiveKind::QuadList, diamond, 1, 800, 24},
        {"a quad scaled by the world transform", PrimitiveKind::QuadList, smallSquare, 1, 400, 0, doubled},
        {"a degenerate triangle",
         PrimitiveKind::TriangleList,
         {OnTarget(10, 10), OnTarget(50, 50), OnTarget(90, 90)},
         1,
         0,
         0},
        {"a triangle fan of a quad", PrimitiveKind::TriangleFan, Square(500, 100, 32), 2, 1024, 0},
        {"a clockwise triangle culled",
         PrimitiveKind::TriangleList,
         clockwise,
         1,
         0,
         0,
         platform::IdentityMatrix(),
         false,
         {},
         platform::CullMode::Clockwise},
        {"a counter-clockwise triangle kept",
         PrimitiveKind::TriangleList,
         counterClockwise,
         1,
         800,
         24,
         platform::IdentityMatrix(),
         false,
         {},
         platform::CullMode::Clockwise},
    };
    for (const Case& drawn : cases) {
        const auto [counted, lit] = Drawn(drawn);
        EXPECT_NEAR(counted, drawn.pixels, 1) << drawn.what;
        EXPECT_LE(std::abs(lit - static_cast<int>(drawn.pixels)), drawn.edgeTolerance)
            << drawn.what << ": " << lit << " pixels lit";
    }
}

TEST_F(PixelsDrawn, CountsThePixelsACopyWrites) {
    platform::IDrawingDevice& device = Device();
    const std::shared_ptr<platform::ITexture> picture =
        device.CreateTexture(200, 100, platform::PixelFormat::Xrgb8888, platform::TextureUse::RenderTarget);
    ASSERT_NE(picture, nullptr);
    device.SetPixelCounting(true);
    const std::uint64_t before = device.PixelsDrawn();
    ASSERT_TRUE(device.CopyToTarget(picture));
    EXPECT_EQ(device.PixelsDrawn() - before, 20000u);
    device.SetPixelCounting(false);
    ASSERT_TRUE(device.CopyToTarget(picture));
    EXPECT_EQ(device.PixelsDrawn() - before, 20000u) << "counted with the count switched off";
}

TEST_F(PixelsDrawn, CountsNothingUnasked) {
    const Case drawn{"a quad inside", platform::PrimitiveKind::QuadList, Square(100, 100, 32), 1, 1024, 0};
    const std::uint64_t before = Device().PixelsDrawn();
    BeginFrame(kBackground);
    ASSERT_TRUE(Device().SetTexture(0, nullptr));
    ASSERT_TRUE(Device().Draw(drawn.kind, kPlainFields, drawn.vertices.data(), drawn.count));
    EndFrame();
    EXPECT_EQ(Device().PixelsDrawn(), before) << "counted as the device started";
    const auto [counted, lit] = Drawn(drawn, false);
    EXPECT_EQ(counted, 0) << "counted with the count switched off";
    EXPECT_EQ(lit, 1024) << "the quad is drawn all the same";
}

}  // namespace
