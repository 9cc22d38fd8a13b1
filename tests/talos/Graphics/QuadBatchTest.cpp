// The device sends quads (quad lists and fans of two triangles) as four corners each through
// shared indices, and other shapes as plain triangles: whatever the order they are gathered in,
// and past what one indexed draw covers, each shape lands where it was put. Clears wait with the
// gathered draws and keep their place among them. Gathering quads of several textures into one draw,
// or sending them one texture at a time, draws the same picture; so does a quad sampled at the
// nearest texel for sitting on texel centres, beside the same quad filtered.
#include <gtest/gtest.h>

#include <vector>

#include "GraphicsTestSupport.h"

using namespace graphics_test;

namespace {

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
    const std::vector<PlainVertex> triangle{
        {10, 10, 0, 0xFFFF0000u}, {10, 50, 0, 0xFFFF0000u}, {50, 10, 0, 0xFFFF0000u}};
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
    const std::vector<PlainVertex> triangle{
        {1000, 700, 0, 0xFFFF0000u}, {1000, 719, 0, 0xFFFF0000u}, {1279, 719, 0, 0xFFFF0000u}};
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

// Eleven textures of a pattern each, half of them see-through, drawn scaled, turned and overlapping
// between untextured fills: more textures than one gathered draw holds, and every switch between
// textured and untextured quads.
class BatchingChoice : public OffscreenGraphics {
protected:
    void SetUp() override {
        OffscreenGraphics::SetUp();
        for (int t = 0; t < 11; ++t) {
            platform::Image image{8, 8, t % 2 == 1, std::vector<std::uint32_t>(64)};
            for (int i = 0; i < 64; ++i) {
                const auto alpha = static_cast<std::uint32_t>(t % 2 == 1 ? 0x80 : 0xFF);
                image.argb[static_cast<std::size_t>(i)] =
                    alpha << 24 | static_cast<std::uint32_t>(23 * t) << 16 |
                    static_cast<std::uint32_t>(i * 4) << 8 | static_cast<std::uint32_t>((i % 8) * 32);
            }
            textures_.push_back(TextureOf(image));
        }
    }
    void TearDown() override {
        for (ITalosTexture* texture : textures_) {
            texture->Release();
        }
        OffscreenGraphics::TearDown();
    }

    Pixels Picture(bool batching) {
        Device().SetTextureBatching(batching);
        BeginFrame(0xFF102030u);
        const float fill[4] = {0.2f, 0.9f, 0.4f, 0.5f};
        for (int i = 0; i < 60; ++i) {
            const auto x = static_cast<float>(i * 97 % 1200), y = static_cast<float>(i * 61 % 660);
            const TaRect destination{x, y, x + 24.0f + static_cast<float>(i % 5) * 13, y + 40};
            ITalosTexture* texture = textures_[static_cast<std::size_t>(i * 7 % 11)];
            if (i % 9 == 4) {
                Sprites().FillRect(fill, &destination);
            } else if (i % 4 == 1) {
                Sprites().DrawTextureRotated(texture, &destination, nullptr, 0.3f * static_cast<float>(i));
            } else {
                Sprites().DrawTexture(texture, &destination, nullptr);
            }
        }
        EndFrame();
        return Canvas();
    }

    std::vector<ITalosTexture*> textures_;
};

TEST_F(BatchingChoice, GatheredAndSeparateTexturesDrawTheSamePicture) {
    const bool chosen = Device().TextureBatching();
    const Pixels gathered = Picture(true);
    const Pixels separate = Picture(false);
    Device().SetTextureBatching(chosen);
    ASSERT_EQ(gathered.argb.size(), separate.argb.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < gathered.argb.size(); ++i) {
        differing += gathered.argb[i] != separate.argb[i];
    }
    EXPECT_EQ(differing, 0u);
    EXPECT_NE(gathered.At(20, 20), 0xFF102030u) << "the scene drew something";
}

// A picture of high-contrast texels drawn with one quad, followed by a stretched quad of either the
// same texture (one batch with it, so the whole batch keeps its filter) or of a twin texture of the
// same texels (a batch of its own, so the quad alone may be sampled at the nearest texel).
class NearestTexels : public OffscreenGraphics {
protected:
    void SetUp() override {
        OffscreenGraphics::SetUp();
        platform::Image image{8, 8, false, std::vector<std::uint32_t>(64)};
        for (std::uint32_t i = 0; i < 64; ++i) {
            image.argb[i] =
                0xFF000000u | (i * 149 % 256) << 16 | (i % 2 == 0 ? 0xFF00u : 0u) | (i * 53 % 256);
        }
        picture_ = TextureOf(image);
        twin_ = TextureOf(image);
        chosen_ = Device().TextureBatching();
        Device().SetTextureBatching(false);  // a texture change ends a batch
    }
    void TearDown() override {
        Device().SetTextureBatching(chosen_);
        picture_->Release();
        twin_->Release();
        OffscreenGraphics::TearDown();
    }

    Pixels Picture(const TaRect& destination, const TaRect& source, bool stretchedInSameBatch) {
        static constexpr TaRect kStretched{1000, 500, 1064, 564};
        BeginFrame(kBackground);
        Sprites().DrawTexture(picture_, &destination, &source);
        Sprites().DrawTexture(stretchedInSameBatch ? picture_ : twin_, &kStretched, nullptr);
        EndFrame();
        return Canvas();
    }

    ITalosTexture* picture_ = nullptr;
    ITalosTexture* twin_ = nullptr;
    bool chosen_ = false;
};

TEST_F(NearestTexels, AQuadAloneInItsBatchDrawsAsTheSameQuadFiltered) {
    struct Case {
        const char* what;
        TaRect destination;
        TaRect source;
    };
    const Case cases[] = {
        {"unscaled on whole pixels", {100, 100, 108, 108}, {0, 0, 8, 8}},
        {"a part of the picture", {100, 100, 104, 106}, {2, 1, 6, 7}},
        {"mirrored", {100, 100, 108, 108}, {8, 0, 0, 8}},
        {"upside down", {100, 100, 108, 108}, {0, 8, 8, 0}},
        {"half a pixel along", {100.5f, 100, 108.5f, 108}, {0, 0, 8, 8}},
        {"a quarter pixel down", {100, 100.25f, 108, 108.25f}, {0, 0, 8, 8}},
        {"half a texel in", {100, 100, 107, 108}, {0.5f, 0, 7.5f, 8}},
    };
    for (const Case& c : cases) {
        const Pixels alone = Picture(c.destination, c.source, false);
        const Pixels filtered = Picture(c.destination, c.source, true);
        ASSERT_EQ(alone.argb.size(), filtered.argb.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < alone.argb.size(); ++i) {
            differing += alone.argb[i] != filtered.argb[i];
        }
        EXPECT_EQ(differing, 0u) << c.what;
        EXPECT_NE(alone.At(103, 103), kBackground) << c.what;
    }
}

}  // namespace
