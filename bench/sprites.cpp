// Sprites drawn into the 1280 x 720 canvas: 10,000 textured 32 x 32 quads a frame over the offscreen
// OpenGL, their blend mode changing every 16 quads (alpha, additive, screen, opaque) or with every
// quad. "Frame" counts a frame until its pixels are in the canvas (wall time, read back once);
// "Submit" counts the game thread's time from the clear to the end of the scene, the drawing itself
// left to OpenGL. "ReadBack" is the read-back alone, the baseline to take from "Frame".
// Run with SDL_VIDEODRIVER=offscreen where there is no display.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "DrawingStage.h"
#include "platform/Image.h"
#include "talos/Graphics.h"

namespace {

using namespace Talos::Graphics;

constexpr int kSprites = 10000;
constexpr std::uint32_t kModes[] = {kSpriteBlendAlpha, kSpriteBlendAdd, kSpriteBlendScreen,
                                    kSpriteBlendOpaque};

// The drawing stage and one 32 x 32 sprite image.
struct Stage : DrawingStage {
    Stage() { texture = SpriteTexture(); }
    ~Stage() { texture->Release(); }

    // A half-transparent 32 x 32 image as a loaded texture.
    ITalosTexture* SpriteTexture() {
        const std::vector<std::uint32_t> pixels(32 * 32, 0xC080FF40u);
        std::shared_ptr<platform::ITexture> image = graphics->GetDevice()->CreateTexture(
            32, 32, platform::PixelFormat::Argb8888, platform::TextureUse::Image);
        image->Write(platform::PixelRect{0, 0, 32, 32}, pixels.data(), 32);
        auto* data = new TaConstantTextureData(static_cast<TaRenderer*>(renderer));
        data->GetDXTexture().Attach(image, TaTexturePool::Managed);
        auto* sprite = new TaTexture(renderer->GetTextureManager());
        sprite->SetData(data);
        data->Release();
        return sprite;
    }

    void Submit(int run) {
        ITalosSpriteDraw& sprites = *renderer->GetSpriteDraw();
        renderer->Clear(kTaClearColor | kTaClearDepth, 0xFF000000u, 1.0f, 0);
        renderer->BeginScene();
        sprites.Begin();
        const TaRect source{0, 0, 32, 32};
        for (int i = 0; i < kSprites; ++i) {
            sprites.SetBlendMode(kModes[(i / run) % 4]);
            const float x = static_cast<float>((i * 37) % 1248), y = static_cast<float>((i * 53) % 688);
            const TaRect destination{x, y, x + 32, y + 32};
            sprites.DrawTexture(texture, &destination, &source);
        }
        sprites.End();
        renderer->EndScene();
    }

    void ReadBack() {
        renderer->GetRenderTargetTexture()->GetData()->GetDXTexture().GetD3DTexture()->Read(pixels);
    }

    ITalosTexture* texture = nullptr;
    std::vector<std::uint32_t> pixels;
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

void BM_Frame(benchmark::State& state) {
    Stage& stage = TheStage();
    for (auto _ : state) {
        stage.Submit(static_cast<int>(state.range(0)));
        stage.ReadBack();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_Frame)->Arg(16)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Submit(benchmark::State& state) {
    Stage& stage = TheStage();
    for (auto _ : state) {
        stage.Submit(static_cast<int>(state.range(0)));
        state.PauseTiming();
        stage.ReadBack();  // the frame's drawing finishes outside the measurement
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_Submit)->Arg(16)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadBack(benchmark::State& state) {
    Stage& stage = TheStage();
    for (auto _ : state) {
        stage.ReadBack();
    }
}
BENCHMARK(BM_ReadBack)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
