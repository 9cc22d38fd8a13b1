/*
 * Checks the debug font by drawing with it offscreen and reading the pixels back. Most tests pass
 * a drawing function to a helper that wraps it in a frame and a font batch, then count lit pixels
 * or compare two canvases. The blending test instead opens batches directly and watches the state
 * of the device, which nested batches share.
 */
#include <string>

#include "GraphicsTestSupport.h"

using namespace graphics_test;

namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;

class DebugFontTest : public OffscreenGraphics {
protected:
    // The canvas after the drawing, on black.
    template <class Draw>
    Pixels Drawn(Draw draw) {
        // The font batch has to open and close inside the frame, and the canvas is read after the
        // frame has ended. The font is fetched on each call, so a drawing after a device reset
        // uses the current one.
        BeginFrame(kBlack);
        ITalosDebugFont* font = renderer_->GetDebugFont();
        EXPECT_TRUE(font->Begin());
        draw(*font);
        EXPECT_TRUE(font->End());
        EndFrame();
        return Canvas();
    }

    // Right and bottom are exclusive: 50 to 66 covers rows 50 to 65. A pixel of any shade other
    // than opaque black counts, so faint edges of glyphs are lit too.
    static int LitPixels(const Pixels& pixels, int left, int top, int right, int bottom) {
        int lit = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                lit += pixels.At(x, y) != kBlack ? 1 : 0;
            }
        }
        return lit;
    }
};

TEST_F(DebugFontTest, TextDrawsInItsColourBelowAndRightOfItsCorner) {
    const Pixels canvas = Drawn(
        [](ITalosDebugFont& font) { EXPECT_TRUE(font.DrawString(100, 50, "FPS 60 デバッグ", 0xFFFFFF00u)); });
    EXPECT_GT(LitPixels(canvas, 100, 50, 260, 66), 40);
    EXPECT_EQ(LitPixels(canvas, 0, 0, 1280, 49), 0);
    // The text starts at column 100 and the count stops before 99, which leaves one pixel of slack
    // at the left edge.
    EXPECT_EQ(LitPixels(canvas, 0, 0, 99, 720), 0);
    EXPECT_EQ(LitPixels(canvas, 0, 70, 1280, 720), 0);
    for (int y = 50; y < 66; ++y) {
        for (int x = 100; x < 260; ++x) {
            const std::uint32_t pixel = canvas.At(x, y);
            EXPECT_EQ(pixel & 0xFFu, 0u) << "yellow has no blue";  // blended over black
        }
    }
}

TEST_F(DebugFontTest, FormattedTextIsDrawnUnchangedAndCutAt1023Bytes) {
    // DrawString takes its text literally, so a lone percent sign needs no doubling, unlike in the
    // format string below.
    const Pixels percent =
        Drawn([](ITalosDebugFont& font) { font.DrawString(10, 10, "100% done", 0xFFFFFFFFu); });
    const Pixels formatted =
        Drawn([](ITalosDebugFont& font) { font.DrawFormat(10, 10, 0xFFFFFFFFu, "%d%% %s", 100, "done"); });
    EXPECT_EQ(percent.argb, formatted.argb);

    // Lines of 100 "I", the eleventh line cut after 23 of them.
    std::string lines;
    // Each line is 101 bytes with its newline, so eleven make 1111 bytes and exceed the limit.
    for (int line = 0; line < 11; ++line) {
        lines += std::string(100, 'I') + "\n";
    }
    const Pixels whole =
        Drawn([&](ITalosDebugFont& font) { font.DrawFormat(0, 0, 0xFFFFFFFFu, "%s", lines.c_str()); });
    // The reference is cut by hand and drawn unformatted, so equal canvases show that DrawFormat
    // dropped the same tail.
    const Pixels cut = Drawn([&](ITalosDebugFont& font) {
        font.DrawString(0, 0, lines.substr(0, kDebugTextLimit).c_str(), 0xFFFFFFFFu);
    });
    EXPECT_EQ(whole.argb, cut.argb);
}

TEST_F(DebugFontTest, TheFontIsMadeAgainByADeviceReset) {
    ITalosDebugFont* before = renderer_->GetDebugFont();
    ASSERT_NE(before, nullptr);
    const DeviceParams params = WindowedParams(1280, 720);
    ASSERT_EQ(renderer_->ResetDevice(&params), kTaOk);
    ITalosDebugFont* after = renderer_->GetDebugFont();
    ASSERT_NE(after, nullptr);
    const Pixels canvas =
        Drawn([&](ITalosDebugFont& font) { EXPECT_TRUE(font.DrawString(0, 0, "after", 0xFFFFFFFFu)); });
    EXPECT_GT(LitPixels(canvas, 0, 0, 60, 16), 10);
}

}  // namespace

TEST_F(DebugFontTest, TheOuterBeginTurnsAlphaBlendingOnAndTheOuterEndGivesTheBlendingBack) {
    // Regression: Begin only counted, so text drawn in the batch blended as the device last did.
    const platform::BlendState off{};
    // Blending starts switched off, so the state found after the last End can only match if the
    // batch restored it.
    Device().SetBlend(off);
    ITalosDebugFont* font = renderer_->GetDebugFont();
    ASSERT_TRUE(font->Begin());
    ASSERT_TRUE(font->Begin());
    const platform::BlendState inBatch = Device().GetBlend();
    EXPECT_TRUE(inBatch.enabled);
    EXPECT_EQ(inBatch.source, platform::BlendFactor::SourceAlpha);
    EXPECT_EQ(inBatch.destination, platform::BlendFactor::InverseSourceAlpha);
    ASSERT_TRUE(font->End());
    EXPECT_TRUE(Device().GetBlend().enabled) << "the inner End leaves the batch open";
    ASSERT_TRUE(font->End());
    EXPECT_FALSE(Device().GetBlend().enabled);
}
