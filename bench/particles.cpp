// 10,000 particles a frame over the offscreen OpenGL: "Particles" counts the game thread's CPU
// time to build them (every position and turn changed each frame) and submit them with
// DrawParticles, from the clear to the end of the scene with the driver's work finished, and beside
// it the counter "process_cpu_ms", the processor time of the whole process over the same stretch
// (the driver's threads included); "Sprites", its peer, 10,000 quads of the same texture through the
// sprite drawer in the same frame. Run with SDL_VIDEODRIVER=offscreen
// where there is no display.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "DrawingStage.h"
#include "support/ProcessCpu.h"
#include "talos/Graphics/Camera.h"
#include "talos/Graphics/Scene3D/Particles.h"

namespace {

using namespace Talos::Graphics;

constexpr int kCount = 10000;

struct Stage : DrawingStage {
    Stage() {
        graphics->CreateParticles(&particles);
        particles->SetCount(kCount);
        texture = MakeWhiteTexture(*renderer, 8);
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

    // Frames measured with their drawing finished, the whole process's time beside the thread's.
    template <class Draw>
    void Frames(benchmark::State& state, Draw draw) {
        ProcessCpu cpu(*graphics->GetDevice());
        for (auto _ : state) {
            cpu.Start();
            renderer->Clear(kTaClearColor | kTaClearDepth, 0xFF000000u, 1.0f, 0);
            renderer->BeginScene();
            draw();
            renderer->EndScene();
            cpu.Stop();
        }
        cpu.Report(state);
    }

    ITalosParticles* particles = nullptr;
    ITalosTexture* texture = nullptr;
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

void DrawParticleFrames(benchmark::State& state, float size) {
    Stage& stage = TheStage();
    float time = 0;
    stage.Frames(state, [&] {
        stage.Move(time += 0.01f, size);
        stage.renderer->DrawParticles(stage.particles);
    });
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
    stage.Frames(state, [&] {
        sprites.Begin();
        for (int i = 0; i < kCount; ++i) {
            const float x = static_cast<float>((i * 37) % 1270), y = static_cast<float>((i * 53) % 710);
            const TaRect destination{x, y, x + side, y + side};
            sprites.DrawTexture(stage.texture, &destination, nullptr);
        }
        sprites.End();
    });
}
BENCHMARK(BM_Sprites)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
