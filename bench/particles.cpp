// 10,000 particles a frame over the offscreen OpenGL: "Particles" counts the game thread's CPU
// time to build them (every position and turn changed each frame) and submit them with
// DrawParticles, from the clear to the end of the scene; "Sprites", its peer, 10,000 quads of the
// same texture through the sprite drawer in the same frame. Run with SDL_VIDEODRIVER=offscreen
// where there is no display.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "DrawingStage.h"
#include "talos/Graphics/Camera.h"
#include "talos/Graphics/Scene3D/Particles.h"

namespace {

using namespace Talos::Graphics;

constexpr int kCount = 10000;

struct Stage : DrawingStage {
    Stage() {
        graphics->CreateParticles(&particles);
        particles->SetCount(kCount);
        const std::vector<std::uint32_t> pixels(8 * 8, 0xFFFFFFFFu);
        std::shared_ptr<platform::ITexture> image = graphics->GetDevice()->CreateTexture(
            8, 8, platform::PixelFormat::Argb8888, platform::TextureUse::Image);
        image->Write(platform::PixelRect{0, 0, 8, 8}, pixels.data(), 8);
        auto* data = new TaConstantTextureData(static_cast<TaRenderer*>(renderer));
        data->GetDXTexture().Attach(image, TaTexturePool::Managed);
        texture = new TaTexture(renderer->GetTextureManager());
        texture->SetData(data);
        data->Release();
        particles->SetTexture(texture);
    }
    ~Stage() {
        particles->Release();
        texture->Release();
    }

    void Move(float time, float size = 2) {
        for (int i = 0; i < kCount; ++i) {
            TaParticle& p = *particles->GetParticle(static_cast<std::uint32_t>(i));
            const float t = static_cast<float>(i) / kCount, angle = t * 40 + time;
            p.active = 1;
            p.position = {60 * t * std::cos(angle), 80 * t - 40, 60 * t * std::sin(angle)};
            p.rotation = {0, 0, angle};
            p.scale = {size, size, 1};
        }
    }

    template <class Draw>
    void Frame(Draw draw) {
        renderer->Clear(kTaClearColor | kTaClearDepth, 0xFF000000u, 1.0f, 0);
        renderer->BeginScene();
        draw();
        renderer->EndScene();
    }

    void ReadBack() {
        renderer->GetRenderTargetTexture()->GetData()->GetDXTexture().GetD3DTexture()->Read(pixels);
    }

    ITalosParticles* particles = nullptr;
    ITalosTexture* texture = nullptr;
    std::vector<std::uint32_t> pixels;
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

void DrawParticleFrames(benchmark::State& state, float size) {
    Stage& stage = TheStage();
    float time = 0;
    for (auto _ : state) {
        stage.Frame([&] {
            stage.Move(time += 0.01f, size);
            stage.renderer->DrawParticles(stage.particles);
        });
        state.PauseTiming();
        stage.ReadBack();  // the drawing finishes outside the measurement
        state.ResumeTiming();
    }
}

void BM_Particles(benchmark::State& state) {
    DrawParticleFrames(state, 2);
}
BENCHMARK(BM_Particles)->Unit(benchmark::kMillisecond);

void BM_TinyParticles(benchmark::State& state) {
    DrawParticleFrames(state, 0.001f);
}
BENCHMARK(BM_TinyParticles)->Unit(benchmark::kMillisecond);

void BM_ParticleBuild(benchmark::State& state) {
    Stage& stage = TheStage();
    const TaMatrix4 view = stage.renderer->GetCamera()->GetViewMatrix();
    std::vector<TaParticleVertex> quads(static_cast<std::size_t>(kCount) * kParticleQuadVertices);
    float time = 0;
    for (auto _ : state) {
        stage.Move(time += 0.01f);
        for (int i = 0; i < kCount; ++i) {
            BuildParticleQuad(*stage.particles->GetParticle(static_cast<std::uint32_t>(i)), view, false,
                              &quads[static_cast<std::size_t>(i) * kParticleQuadVertices]);
        }
        benchmark::DoNotOptimize(quads.data());
    }
}
BENCHMARK(BM_ParticleBuild)->Unit(benchmark::kMillisecond);

void BM_Sprites(benchmark::State& state) {
    Stage& stage = TheStage();
    ITalosSpriteDraw& sprites = *stage.renderer->GetSpriteDraw();
    const auto side = static_cast<float>(state.range(0));
    for (auto _ : state) {
        stage.Frame([&] {
            sprites.Begin();
            for (int i = 0; i < kCount; ++i) {
                const float x = static_cast<float>((i * 37) % 1270), y = static_cast<float>((i * 53) % 710);
                const TaRect destination{x, y, x + side, y + side};
                sprites.DrawTexture(stage.texture, &destination, nullptr);
            }
            sprites.End();
        });
        state.PauseTiming();
        stage.ReadBack();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Sprites)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
