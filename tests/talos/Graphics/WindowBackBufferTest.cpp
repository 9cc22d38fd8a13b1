// A back buffer of the window's size (the fixture's 1280 x 720) is the window's own framebuffer,
// whose rows run from the bottom up; one of another size is a framebuffer object stored from the
// top down. Both draw and read back the same picture: viewports, scissored clears, culling and the
// depth test land on the same pixels.
#include <gtest/gtest.h>

#include <vector>

#include "GraphicsTestSupport.h"

using namespace graphics_test;

namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kYellow = 0xFFFFFF00u;
constexpr std::uint32_t kMagenta = 0xFFFF00FFu;
constexpr std::uint32_t kCyan = 0xFF00FFFFu;

// From pixels of a 1280 x 720 viewport, rows from the top, to clip space.
platform::Matrix4 PixelsToClip() {
    return {2.0f / kCanvasWidth, 0, 0, 0, 0, -2.0f / kCanvasHeight, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
}

std::vector<PlainVertex> Rectangle(float left, float top, float right, float bottom, float z,
                                   std::uint32_t argb) {
    return {{left, top, z, argb}, {right, top, z, argb}, {right, bottom, z, argb}, {left, bottom, z, argb}};
}

class WindowBackBuffer : public OffscreenGraphics {
protected:
    void Draw(platform::PrimitiveKind kind, const std::vector<PlainVertex>& vertices, int count) {
        ASSERT_TRUE(Device().Draw(kind, kPlainFields, vertices.data(), count));
    }

    void SetRaster(platform::CullMode cull, bool depthTest) {
        platform::RasterState raster = Device().GetRasterState();
        raster.cull = cull;
        raster.depthTest = depthTest;
        raster.depthWrite = depthTest;
        raster.alphaTest = false;
        raster.lighting = false;
        Device().SetRasterState(raster);
    }

    // Drawn straight into the back buffer, 1280 x 720 pixels from its top-left corner.
    Pixels Picture() {
        platform::IDrawingDevice& device = Device();
        EXPECT_EQ(renderer_->BeginScene(), kTaOk);
        EXPECT_TRUE(device.SetRenderTarget(nullptr));
        const platform::Viewport whole{
            0, 0, static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight), 0.0f, 1.0f};
        EXPECT_TRUE(device.SetViewport(whole));
        device.SetTransform(platform::TransformKind::World, platform::IdentityMatrix());
        device.SetTransform(platform::TransformKind::View, platform::IdentityMatrix());
        device.SetTransform(platform::TransformKind::Projection, PixelsToClip());
        device.SetBlend(platform::BlendState{});
        device.SetStageOperations(platform::StageOperation::Vertex, platform::StageOperation::Vertex);
        EXPECT_TRUE(device.SetTexture(0, nullptr));
        EXPECT_TRUE(device.Clear(platform::kClearColor | platform::kClearDepth, kBlack, 1.0f, 0));
        device.SetScissor(true, platform::PixelRect{150, 80, 400, 300});
        EXPECT_TRUE(device.Clear(platform::kClearColor, kBlue, 1.0f, 0));
        device.SetScissor(false, platform::PixelRect{});

        SetRaster(platform::CullMode::Clockwise, false);
        // Turning clockwise on the screen (right, then down to the left) and the other way round.
        Draw(platform::PrimitiveKind::TriangleList,
             {{500, 100, 0, kRed}, {600, 100, 0, kRed}, {500, 200, 0, kRed}}, 1);
        Draw(platform::PrimitiveKind::TriangleList,
             {{700, 100, 0, kGreen}, {700, 200, 0, kGreen}, {800, 100, 0, kGreen}}, 1);

        SetRaster(platform::CullMode::None, true);
        Draw(platform::PrimitiveKind::TriangleFan, Rectangle(900, 100, 1000, 200, 0.2f, kYellow), 2);
        Draw(platform::PrimitiveKind::TriangleFan, Rectangle(950, 120, 1050, 180, 0.8f, kMagenta), 2);

        // The lower left quarter as the viewport, filled whole.
        SetRaster(platform::CullMode::None, false);
        EXPECT_TRUE(device.SetViewport(platform::Viewport{0, 360, 640, 360, 0.0f, 1.0f}));
        Draw(platform::PrimitiveKind::TriangleFan, Rectangle(0, 0, 1280, 720, 0, kCyan), 2);
        EXPECT_EQ(renderer_->EndScene(), kTaOk);

        Pixels back = BackBuffer();
        Pixels picture{static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight), {}};
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                picture.argb.push_back(back.At(x, y));
            }
        }
        return picture;
    }
};

TEST_F(WindowBackBuffer, DrawsAndReadsBackTheSamePictureAsABackBufferOfAnotherSize) {
    const Pixels inWindow = Picture();
    EXPECT_EQ(inWindow.At(200, 100), kBlue);  // the scissored clear
    EXPECT_EQ(inWindow.At(149, 100), kBlack);
    EXPECT_EQ(inWindow.At(200, 300), kBlack);
    EXPECT_EQ(inWindow.At(520, 110), kBlack);  // the clockwise triangle culled
    EXPECT_EQ(inWindow.At(710, 110), kGreen);
    EXPECT_EQ(inWindow.At(960, 150), kYellow);  // the nearer square hides the farther
    EXPECT_EQ(inWindow.At(1020, 150), kMagenta);
    EXPECT_EQ(inWindow.At(10, 710), kCyan);  // the lower left viewport
    EXPECT_EQ(inWindow.At(639, 360), kCyan);
    EXPECT_EQ(inWindow.At(640, 710), kBlack);
    EXPECT_EQ(inWindow.At(10, 359), kBlack);

    const DeviceParams taller = WindowedParams(kCanvasWidth, kCanvasHeight + 1);
    ASSERT_EQ(renderer_->ResetDevice(&taller), kTaOk);
    const Pixels inFramebufferObject = Picture();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < inWindow.argb.size(); ++i) {
        differing += inWindow.argb[i] != inFramebufferObject.argb[i];
    }
    EXPECT_EQ(differing, 0u);
}

}  // namespace
