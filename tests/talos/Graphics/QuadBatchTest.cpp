// The device sends quads (quad lists and fans of two triangles) as four corners each through
// shared indices, and other shapes as plain triangles: whatever the order they are gathered in,
// and past what one indexed draw covers, each shape lands where it was put. Clears wait with the
// gathered draws and keep their place among them.
#include <gtest/gtest.h>

#include <vector>

#include "GraphicsTestSupport.h"

using namespace graphics_test;

namespace {

struct PlainVertex {
    float x, y, z;
    std::uint32_t argb;
};

constexpr unsigned kPlainFields = platform::kVertexPosition | platform::kVertexColor;
constexpr std::uint32_t kBackground = 0xFF000000u;

// A square of pixels, its corners in the order of a fan.
void AppendQuad(std::vector<PlainVertex>& out, float x, float y, float side, std::uint32_t argb) {
    out.push_back({x, y, 0, argb});
    out.push_back({x, y + side, 0, argb});
    out.push_back({x + side, y + side, 0, argb});
    out.push_back({x + side, y, 0, argb});
}

class QuadBatch : public OffscreenGraphics {
protected:
    void Draw(platform::PrimitiveKind kind, const std::vector<PlainVertex>& vertices, int count) {
        ASSERT_TRUE(Device().Draw(kind, kPlainFields, vertices.data(), count));
    }
    void StartFrame() {
        BeginFrame(kBackground);
        ASSERT_TRUE(Device().SetTexture(0, nullptr));
    }
};

TEST_F(QuadBatch, QuadsAfterTrianglesInOneGatheringLandWhereTheyWerePut) {
    StartFrame();
    const std::vector<PlainVertex> triangle{{10, 10, 0, 0xFFFF0000u}, {10, 50, 0, 0xFFFF0000u},
                                            {50, 10, 0, 0xFFFF0000u}};
    Draw(platform::PrimitiveKind::TriangleList, triangle, 1);
    std::vector<PlainVertex> quads;
    AppendQuad(quads, 100, 10, 40, 0xFF00FF00u);
    AppendQuad(quads, 200, 10, 40, 0xFF0000FFu);
    Draw(platform::PrimitiveKind::QuadList, quads, 2);
    std::vector<PlainVertex> fan;
    AppendQuad(fan, 300, 10, 40, 0xFFFFFF00u);
    Draw(platform::PrimitiveKind::TriangleFan, fan, 2);
    EndFrame();

    const Pixels canvas = Canvas();
    EXPECT_EQ(canvas.At(15, 15), 0xFFFF0000u);
    EXPECT_EQ(canvas.At(45, 45), kBackground);  // beyond the triangle's diagonal
    EXPECT_EQ(canvas.At(138, 48), 0xFF00FF00u);
    EXPECT_EQ(canvas.At(202, 12), 0xFF0000FFu);
    EXPECT_EQ(canvas.At(320, 30), 0xFFFFFF00u);
    EXPECT_EQ(canvas.At(250, 30), kBackground);
}

TEST_F(QuadBatch, MoreQuadsThanOneIndexedDrawCoversThenATriangleAllLand) {
    // 17,000 squares of 4 x 4 pixels, row by row, 320 to a row: more than the 16,384 quads whose
    // vertex numbers fit one indexed draw.
    constexpr int kQuads = 17000;
    constexpr int kPerRow = 320;
    StartFrame();
    std::vector<PlainVertex> quads;
    for (int i = 0; i < kQuads; ++i) {
        const std::uint32_t argb = i < 16384 ? 0xFF00FF00u : 0xFF0000FFu;
        AppendQuad(quads, static_cast<float>(i % kPerRow * 4), static_cast<float>(i / kPerRow * 4), 4, argb);
    }
    Draw(platform::PrimitiveKind::QuadList, quads, kQuads);
    const std::vector<PlainVertex> triangle{{1000, 700, 0, 0xFFFF0000u}, {1000, 719, 0, 0xFFFF0000u},
                                            {1279, 719, 0, 0xFFFF0000u}};
    Draw(platform::PrimitiveKind::TriangleList, triangle, 1);
    EndFrame();

    const Pixels canvas = Canvas();
    auto cell = [&](int i) { return canvas.At(i % kPerRow * 4 + 2, i / kPerRow * 4 + 2); };
    EXPECT_EQ(cell(0), 0xFF00FF00u);
    EXPECT_EQ(cell(16383), 0xFF00FF00u);
    EXPECT_EQ(cell(16384), 0xFF0000FFu);
    EXPECT_EQ(cell(kQuads - 1), 0xFF0000FFu);
    EXPECT_EQ(cell(kQuads), kBackground);
    EXPECT_EQ(canvas.At(1010, 716), 0xFFFF0000u);
}

TEST_F(QuadBatch, AClearInTheSceneCoversWhatWasDrawnBeforeItAndNotWhatCameAfter) {
    StartFrame();
    std::vector<PlainVertex> before, after;
    AppendQuad(before, 10, 10, 40, 0xFF00FF00u);
    Draw(platform::PrimitiveKind::QuadList, before, 1);
    Device().SetScissor(true, platform::PixelRect{0, 0, 30, 720});
    ASSERT_TRUE(Device().Clear(platform::kClearColor, 0xFF0000FFu, 1.0f, 0));
    Device().SetScissor(false, platform::PixelRect{});
    AppendQuad(after, 20, 30, 10, 0xFFFFFF00u);
    Draw(platform::PrimitiveKind::QuadList, after, 1);
    EndFrame();

    const Pixels canvas = Canvas();
    EXPECT_EQ(canvas.At(15, 15), 0xFF0000FFu);  // the quad before, cleared within the scissor
    EXPECT_EQ(canvas.At(5, 600), 0xFF0000FFu);
    EXPECT_EQ(canvas.At(35, 15), 0xFF00FF00u);  // beyond the scissor
    EXPECT_EQ(canvas.At(25, 35), 0xFFFFFF00u);  // the quad after the clear
    EXPECT_EQ(canvas.At(100, 100), kBackground);
}

TEST_F(QuadBatch, AClearWithNothingDrawnAfterItIsThereWhenTheTargetIsRead) {
    StartFrame();
    EndFrame();
    ASSERT_TRUE(Device().Clear(platform::kClearColor, 0xFFFF0000u, 1.0f, 0));
    EXPECT_EQ(Canvas().At(640, 360), 0xFFFF0000u);
}

}  // namespace
