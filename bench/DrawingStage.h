#pragma once
// The window, the device and the renderer of a 1280 x 720 game over the offscreen OpenGL, for the
// benchmarks that draw. Run them with SDL_VIDEODRIVER=offscreen where there is no display.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/Window.h"
#include "talos/Graphics.h"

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
