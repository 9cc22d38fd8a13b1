#pragma once
// The window, the device and the renderer of a 1280 x 720 game over the offscreen OpenGL, for the
// benchmarks that draw. Run them with SDL_VIDEODRIVER=offscreen where there is no display.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/Window.h"
#include "talos/Graphics.h"

// A white texture of the side on the renderer's device, for quads that cost only their drawing; the
// caller releases it.
inline Talos::Graphics::ITalosTexture* MakeWhiteTexture(Talos::Graphics::ITalosRenderer& renderer, int side) {
    using namespace Talos::Graphics;
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side, 0xFFFFFFFFu);
    std::shared_ptr<platform::ITexture> image = renderer.GetGraphics()->GetDevice()->CreateTexture(
        side, side, platform::PixelFormat::Argb8888, platform::TextureUse::Image);
    image->Write(platform::PixelRect{0, 0, side, side}, pixels.data(), side);
    auto* data = new TaConstantTextureData(static_cast<TaRenderer*>(&renderer));
    data->GetDXTexture().Attach(image, TaTexturePool::Managed);
    auto* texture = new TaTexture(renderer.GetTextureManager());
    texture->SetData(data);
    data->Release();
    return texture;
}

class DrawingStage {
public:
    // Ends the process with a message when there is no drawing device.
    DrawingStage() {
        using namespace Talos::Graphics;
        platform::WindowOptions options;
        options.clientWidth = 1280;
        options.clientHeight = 720;
        window = platform::OpenWindow(options);
        graphics = CreateTaGraphics(kTaGraphicsDrawingDevice);
        DeviceParams params;
        params.backBufferWidth = 1280;
        params.backBufferHeight = 720;
        const TaViewport canvas{0, 0, 1280, 720};
        if (window == nullptr || graphics == nullptr ||
            TaFailed(graphics->CreateDevice(window.get(), &params)) ||
            TaFailed(graphics->SetViewport(&canvas)) ||
            TaFailed(graphics->CreateRenderer(&renderer, nullptr))) {
            std::fprintf(stderr, "no drawing device\n");
            std::exit(1);
        }
    }
    DrawingStage(const DrawingStage&) = delete;
    DrawingStage& operator=(const DrawingStage&) = delete;
    ~DrawingStage() {
        renderer->Shutdown();
        renderer->Release();
        graphics->ReleaseDevice();
        graphics->Release();
    }

    std::unique_ptr<platform::IWindow> window;
    Talos::Graphics::ITalosGraphics* graphics = nullptr;
    Talos::Graphics::ITalosRenderer* renderer = nullptr;
};
