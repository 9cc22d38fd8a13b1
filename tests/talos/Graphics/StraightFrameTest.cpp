// A frame begun with BeginFrame goes straight into a back buffer of the canvas's size (the
// fixture's window-sized 1280 x 720 one) when nothing reads it, and into the canvas otherwise: the
// canvas after a screenshot's frame, under a screen effect that samples the frame, or beside a back
// buffer of another size. Both paths hold the same picture, pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "GraphicsTestSupport.h"
#include "talos/Graphics/Shaders/ScreenEffect.h"

using namespace graphics_test;

namespace {

// Draws the same scene through either path and hands back the pixels. The scene's texture is made
// once per test and belongs to the fixture.
class StraightFrame : public OffscreenGraphics {
protected:
    void SetUp() override {
        OffscreenGraphics::SetUp();
        // A fatal failure inside the base SetUp returns only from that function, so it is checked
        // here before a texture is made.
        ASSERT_FALSE(HasFatalFailure());
        picture_ = TextureOf(ImageOf([](int x, int y) {
            // Holes of alpha 0 along every seventh diagonal, elsewhere alpha 0x80, so that the
            // result depends on what lies beneath. With x and y at most 31, x * 8 reaches 248 and
            // stays inside its byte.
            return (x + y) % 7 == 0 ? 0x00000000u : 0x80000000u | (x * 8u) << 16 | (y * 8u) << 8 | 0x40u;
        }));
    }
    void TearDown() override {
        // googletest runs TearDown after a failed SetUp too, when the picture may still be null.
        // It is released before the base class's own teardown.
        if (picture_ != nullptr) {
            picture_->Release();
        }
        OffscreenGraphics::TearDown();
    }

    static platform::Image ImageOf(const std::function<std::uint32_t(int, int)>& pixel) {
        platform::Image image{32, 32, true, std::vector<std::uint32_t>(32 * 32)};
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                image.argb[static_cast<std::size_t>(y * 32 + x)] = pixel(x, y);
            }
        }
        return image;
    }

    TaRenderer& Renderer() { return *static_cast<TaRenderer*>(renderer_); }

    // The frame's picture, read from its target before the present, which leaves a window's
    // framebuffer undefined.
    Pixels DrawFrame(bool canvasRead, bool* straight) {
        // The renderer picks its target here, from whether the canvas will be read, so this comes
        // before the drawing and before the renderer is asked which target it took.
        renderer_->BeginFrame(canvasRead);
        *straight = renderer_->DrawsIntoBackBuffer();
        BeginFrame(0xFF203040u);
        DrawScene();
        EndFrame();
        const Pixels pixels = ReadPixels(*Device().GetRenderTarget());
        EXPECT_EQ(renderer_->Present(nullptr, nullptr), kTaOk);
        return pixels;
    }

    // Blended, filtered, scaled, turned and screen-blended drawing over the whole frame.
    void DrawScene() {
        const float translucent[4] = {0.9f, 0.2f, 0.1f, 0.5f};
        // Edges at fractions of a pixel and beyond the width of 1280, where two targets could
        // differ in rounding or clipping.
        const TaRect band{-10.5f, 100.25f, 1300.0f, 300.75f};
        Sprites().FillRect(translucent, &band);
        const TaRect scaled{40.0f, 20.0f, 1240.0f, 700.0f};
        Sprites().DrawTexture(picture_, &scaled, nullptr);
        const TaRect turned{500.0f, 200.0f, 757.0f, 457.0f};
        Sprites().DrawTextureRotated(picture_, &turned, nullptr, 0.7f);
        const float c0[4] = {1, 0, 0, 1}, c1[4] = {0, 1, 0, 0.5f}, c2[4] = {0, 0, 1, 1}, c3[4] = {1, 1, 1, 0};
        const TaRect gradient{900.0f, 400.0f, 1280.0f, 720.0f};
        Sprites().FillRectGradient(&gradient, c0, c1, c2, c3);
        Sprites().SetBlendMode(kSpriteBlendScreen);
        const float grey[4] = {0.3f, 0.3f, 0.3f, 1};
        const TaRect screened{0.0f, 500.0f, 700.0f, 720.0f};
        Sprites().FillRect(grey, &screened);
        Sprites().SetBlendMode(kSpriteBlendAdd);
        Sprites().DrawTexture(picture_, &gradient, nullptr);
        // Leaves the alpha mode set for the next frame, which starts with a translucent fill and
        // must look the same as this one.
        Sprites().SetBlendMode(kSpriteBlendAlpha);
    }

    ITalosTexture* picture_ = nullptr;
};

TEST_F(StraightFrame, DrawnIntoTheBackBufferItHoldsThePictureTheCanvasPathDraws) {
    bool straight = false;
    const Pixels inCanvas = DrawFrame(true, &straight);
    EXPECT_FALSE(straight);
    EXPECT_TRUE(renderer_->CanvasHoldsLastFrame());
    const Pixels inBackBuffer = DrawFrame(false, &straight);
    ASSERT_TRUE(straight) << "a frame nothing reads is drawn straight into the back buffer";
    EXPECT_FALSE(renderer_->CanvasHoldsLastFrame());
    ASSERT_EQ(inBackBuffer.argb.size(), inCanvas.argb.size());
    int differing = 0;
    for (std::size_t i = 0; i < inCanvas.argb.size(); ++i) {
        // Alpha is masked off, so only colour is compared. Differences are counted because a
        // message for each pixel could run to 921600 of them.
        differing += (inCanvas.argb[i] & 0xFFFFFFu) != (inBackBuffer.argb[i] & 0xFFFFFFu) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    // Two empty frames would match as well, so two spots with different drawing must differ.
    EXPECT_NE(inCanvas.At(640, 360), inCanvas.At(100, 50)) << "the scene is drawn";
    // Between frames the canvas is the target again.
    EXPECT_EQ(Device().GetRenderTarget(),
              renderer_->GetRenderTargetTexture()->GetData()->GetDXTexture().GetD3DTexture());
}

TEST_F(StraightFrame, AScreenEffectThatSamplesTheFrameKeepsItInTheCanvas) {
    ITalosTexture* rule = TextureOf(SolidImage(8, 8, 0xFF808080u));
    struct Case {
        const char* name;
        std::function<void(ScreenEffect&)> set;
        bool reads;
    };
    const Case cases[] = {
        {"every pass off", [](ScreenEffect&) {}, false},
        {"tone", [](ScreenEffect& e) { e.SetTone(0, 0, 0.5f, 0); }, true},
        {"tone faded back to none", [](ScreenEffect& e) { e.SetTone(0, 0, 0, 0); }, false},
        {"negative", [](ScreenEffect& e) { e.SetNegative(true); }, true},
        {"blur", [](ScreenEffect& e) { e.SetBlur(2, 0); }, true},
        {"back colour",
         [&](ScreenEffect& e) {
             e.SetBackColor(rule, {0, 0, 0, 1}, 0.25f, 1);
         },
         true},
        {"rule alpha", [&](ScreenEffect& e) { e.SetRuleAlpha(rule, 0.25f, 1); }, true},
    };
    for (const Case& c : cases) {
        // The effect lives for one turn of the loop, and going out of scope must end its influence
        // on the renderer; the frame after the loop checks this.
        ScreenEffect effect(&Renderer());
        c.set(effect);
        EXPECT_EQ(effect.ReadsFrame(), c.reads) << c.name;
        bool straight = true;
        // Passing false leaves the effect as the only reason for using the canvas.
        DrawFrame(false, &straight);
        EXPECT_EQ(straight, !c.reads) << c.name;
    }
    // An effect no longer there reads nothing.
    bool straight = false;
    DrawFrame(false, &straight);
    EXPECT_TRUE(straight);
    // Released after the loop, when no effect that was given it remains.
    rule->Release();
}

TEST_F(StraightFrame, ABackBufferOfAnotherSizeTakesTheCanvasScaledIntoIt) {
    // One row more than the canvas is enough to rule out the straight path, though nothing reads
    // the frame.
    const DeviceParams taller = WindowedParams(kCanvasWidth, kCanvasHeight + 1);
    ASSERT_EQ(renderer_->ResetDevice(&taller), kTaOk);
    bool straight = true;
    DrawFrame(false, &straight);
    EXPECT_FALSE(straight);
    EXPECT_TRUE(renderer_->CanvasHoldsLastFrame());
}

}  // namespace
