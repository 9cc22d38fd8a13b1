#pragma once
// The engine's graphics on the offscreen OpenGL of the test machine: a hidden window, the graphics
// root with a 1280 x 720 windowed device and viewport, and the renderer; with read-back helpers.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/DrawingTypes.h"
#include "platform/Image.h"
#include "platform/Window.h"
#include "talos/Graphics.h"

namespace graphics_test {

using namespace Talos::Graphics;

// A vertex of the device's own stages without a texture: a place and a colour.
struct PlainVertex {
    float x, y, z;
    std::uint32_t argb;
};
constexpr unsigned kPlainFields = platform::kVertexPosition | platform::kVertexColor;

inline constexpr std::uint32_t kCanvasWidth = 1280;
inline constexpr std::uint32_t kCanvasHeight = 720;

inline DeviceParams WindowedParams(std::uint32_t width, std::uint32_t height) {
    DeviceParams params;
    params.backBufferWidth = width;
    params.backBufferHeight = height;
    return params;
}

// The pixels of a device texture, rows from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
    std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

inline Pixels ReadPixels(platform::ITexture& texture) {
    Pixels pixels{texture.Width(), texture.Height(), {}};
    EXPECT_TRUE(texture.Read(pixels.argb));
    return pixels;
}

inline Pixels ReadPixels(ITalosTexture* texture) {
    return ReadPixels(*texture->GetData()->GetDXTexture().GetD3DTexture());
}

// The channels of two colours differ by at most `tolerance`.
inline bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int x = static_cast<int>((a >> shift) & 0xFF), y = static_cast<int>((b >> shift) & 0xFF);
        if (x - y > tolerance || y - x > tolerance) {
            return false;
        }
    }
    return true;
}

class OffscreenGraphics : public ::testing::Test {
protected:
    void SetUp() override {
        platform::WindowOptions options;
        options.title = "graphics test";
        options.clientWidth = static_cast<int>(kCanvasWidth);
        options.clientHeight = static_cast<int>(kCanvasHeight);
        window_ = platform::OpenWindow(options);
        ASSERT_NE(window_, nullptr);
        graphics_ = CreateTaGraphics(kTaGraphicsDrawingDevice);
        ASSERT_NE(graphics_, nullptr);
        const DeviceParams params = WindowedParams(kCanvasWidth, kCanvasHeight);
        ASSERT_EQ(graphics_->CreateDevice(window_.get(), &params), kTaOk);
        const TaViewport canvas{0, 0, kCanvasWidth, kCanvasHeight};
        ASSERT_EQ(graphics_->SetViewport(&canvas), kTaOk);
        ASSERT_EQ(graphics_->CreateRenderer(&renderer_, nullptr), kTaOk);
    }

    void TearDown() override {
        if (renderer_ != nullptr) {
            renderer_->Shutdown();
            renderer_->Release();
        }
        if (graphics_ != nullptr) {
            graphics_->ReleaseDevice();
            graphics_->Release();
        }
    }

    platform::IDrawingDevice& Device() { return *graphics_->GetDevice(); }
    ITalosSpriteDraw& Sprites() { return *renderer_->GetSpriteDraw(); }
    ITalosTextureManager& Textures() { return *renderer_->GetTextureManager(); }
    Pixels Canvas() { return ReadPixels(renderer_->GetRenderTargetTexture()); }
    Pixels BackBuffer() { return ReadPixels(*Device().BackBuffer()); }
    // Saves the canvas as a PNG file at the path.
    void SaveCanvas(const std::string& path) {
        EXPECT_EQ(Textures().SaveTextureToFile(renderer_->GetRenderTargetTexture(), path.c_str(),
                                               TaImageFileFormat::Png),
                  kTaOk)
            << path;
    }

    // Clear, BeginScene and the sprite drawer's Begin, with the canvas in the colour.
    void BeginFrame(std::uint32_t background) {
        ASSERT_EQ(renderer_->Clear(kTaClearColor | kTaClearDepth, background, 1.0f, 0), kTaOk);
        ASSERT_EQ(renderer_->BeginScene(), kTaOk);
        ASSERT_EQ(Sprites().Begin(), kTaOk);
    }
    void EndFrame() {
        Sprites().End();
        ASSERT_EQ(renderer_->EndScene(), kTaOk);
    }

    // A texture made from the image, through an image file in memory.
    ITalosTexture* TextureOf(const platform::Image& image) {
        const std::vector<std::uint8_t> bytes = PngBytes(image);
        ITalosTexture* texture = nullptr;
        EXPECT_EQ(Textures().CreateTextureFromMemory(&texture, bytes.data(),
                                                     static_cast<std::uint32_t>(bytes.size())),
                  kTaOk);
        return texture;
    }

    static platform::Image SolidImage(int width, int height, std::uint32_t argb) {
        return platform::Image{width, height, (argb >> 24) != 0xFF,
                               std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, argb)};
    }

    static std::vector<std::uint8_t> PngBytes(const platform::Image& image);

    std::unique_ptr<platform::IWindow> window_;
    ITalosGraphics* graphics_ = nullptr;
    ITalosRenderer* renderer_ = nullptr;
};

}  // namespace graphics_test
