// The presentations of a dungeon frame drawn into the 1280 x 720 canvas from the game data over the
// offscreen OpenGL: 300 effects, the floor banner, a cut-in and six clips of 20 animation images,
// updated and then drawn through the render queue. "Presentations" counts the game thread's CPU
// time of a frame from the update to the end of the scene with the driver's work finished, for all
// parts or one, and beside it the counter "process_cpu_ms", the processor time of the whole process
// over the same stretch (the driver's threads, which rasterize on a software renderer, included);
// "EmptyFrame", its peer, the same frame with an empty queue. A cut-in that has run out starts again between
// two frames: its start loads its pictures, a cost of that moment and not of the frames it plays in, which
// "CutInStart" and "CutInUpload" count apart. "OneTextureBatches" draws the same frame with the device
// sending consecutive quads together only while they share a texture, "EightTextureBatches" with quads of up
// to eight textures gathered into one draw: the two choices the device makes between at its start
// ("Presentations" draws with its choice). Run with
// SDL_VIDEODRIVER=offscreen where there is no display.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DrawingStage.h"
#include "map/Effect.h"
#include "script/AnimationSystem.h"
#include "support/ProcessCpu.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/CutInManager.h"
#include "talos/Graphics/FloorAnnounce.h"
#include "talos/Graphics/ImageResourceManager.h"
#include "talos/Graphics/RenderQueue.h"
#include "talos/Graphics/RendererTextureMaker.h"
#include "talos/Graphics/TextureCache.h"
#include "talos/IO/Path.h"
#include "talos/Worker/WorkerThreadPool.h"

namespace {

using namespace Talos::Graphics;
using Talos::FileArchiver::MakeMemberCode;

constexpr int kEffects = 300;
constexpr float kFrame = 1.0f / 60;

// Six clips of 20 images, each stepping through a sheet and drifting across the screen for ever.
constexpr const char* kClipScript = R"(
    for c = 0, 5 do
        local clip = AnimSys.get_clip(c)
        for n = 1, 20 do
            local image = AnimSys.add_image(clip, eRsrcFile.Effect, n)
            AnimSys.image_set_location(image, 60 * n, 100 + 100 * c)
            AnimSys.image_set_loop(image, true, true)
            AnimSys.image_add_pose(image, 30, Target.ScaleX, Ipolate.Immediate, 1, 0, 1, 0)
            AnimSys.image_add_pose(image, 30, Target.ScaleY, Ipolate.Immediate, 1, 0, 1, 0)
            AnimSys.image_add_pose(image, 30, Target.Alpha, Ipolate.Immediate, 1, 0, 1, 0)
            AnimSys.image_add_pose(image, 30, Target.PosX, Ipolate.Linear, 40, 0, 60, 1)
            AnimSys.image_add_sprite(image, 20, 0, 256, 64, 64, 0, 15)
        end
        AnimSys.play(clip)
    end
)";

// Effects drawn from the effect catalogue, its entries taken once; finished ones stay.
class CatalogueHost : public IEffectHost {
public:
    explicit CatalogueHost(TextureCache& catalogue) {
        for (std::uint32_t type = 0; type < kEffectTypeCount; ++type) {
            entries_.push_back(catalogue.Acquire(type));
        }
    }
    void RemoveEffect(IGameObj&) override {}
    void Prepare(int) override {}
    ITalosTexture* TryGetTexture(int effectType) override {
        return TryGetEntryTexture(entries_[static_cast<std::size_t>(effectType)], 0);
    }

private:
    std::vector<const TextureCacheEntry*> entries_;
};

struct Scene {
    Scene() {
        Talos::IO::SetBaseDirectory(FESTA_BENCH_GAME_DIR);
        if (!Talos::FileArchiver::OpenResourceArchives()) {
            std::fprintf(stderr, "no game data in %s\n", FESTA_BENCH_GAME_DIR);
            std::exit(1);
        }
        maker = std::make_unique<TaRendererTextureMaker>(*static_cast<TaRenderer*>(stage.renderer));
        effectCatalogue = std::make_unique<TextureCache>(*maker, MakeMemberCode(3, "effects.cat"), false);
        cutInCatalogue = std::make_unique<TextureCache>(*maker, MakeMemberCode(3, "cutin.cat"), true);
        screenCatalogue =
            std::make_unique<TextureCache>(*maker, MakeMemberCode(3, "screen_effects.cat"), false);
        host = std::make_unique<CatalogueHost>(*effectCatalogue);
        for (int i = 0; i < kEffects; ++i) {
            AddEffect(i, i % kEffectTypeCount);
        }
        cutIns = std::make_unique<CutInManager>(*cutInCatalogue, &pool);
        LoadCutIn();
        for (std::uint32_t entry = 0; entry <= 10; ++entry) {
            screenEntries.push_back(screenCatalogue->Acquire(entry));
        }
        banner = std::make_unique<CFloorAnnounce>([this](int entry) { return screenEntries[entry]; });
        context.dungeonIndex = context.firstRouteIndex = 2;
        context.floorIndex = 122;
        banner->Build(context);
        images = std::make_unique<ImageResourceManager>(*maker, pool);
        images->OpenArchives();
        animation.Init();
        animation.RunAnimationChunk(kClipScript);
        for (int n = 1; n <= 20; ++n) {
            images->Request(n);
        }
        pool.WaitUntilIdle();
        Frame();  // every picture loaded once
    }
    ~Scene() {
        animation.Release();
        images->Close();
        banner.reset();
        cutIns.reset();
        effects.clear();
        Talos::FileArchiver::CloseResourceArchives();
    }

    // The parts of a frame, as the benchmark's argument selects them.
    enum Parts : int { kEffectPart = 1, kBannerPart = 2, kCutInPart = 4, kClipPart = 8, kAll = 15 };

    void AddEffect(int i, int type) {
        auto& effect = effects.emplace_back(std::make_unique<CEffect>(type, *host));
        effect->SetAnchor(0.5f, 0.5f);
        effect->SetPixelPosition(static_cast<float>(i * 37 % 1280), static_cast<float>(i * 53 % 720));
        effect->SetRemoveWhenFinished(false);
        effect->SetMotion(0);
    }

    // Advances the selected parts by a frame, restarting each that has run out.
    void Update(int parts) {
        if ((parts & kEffectPart) != 0) {
            for (auto& effect : effects) {
                effect->Update(kFrame);
                if (effect->IsMotionFinished()) {
                    effect->SetMotion(0);
                }
            }
        }
        if ((parts & kBannerPart) != 0) {
            if (banner->GetState() == CFloorAnnounce::kIdle) {
                banner->Start(context);
            }
            banner->Update(kFrame);
        }
        if ((parts & kCutInPart) != 0) {
            cutIns->Update(kFrame);
        }
        if ((parts & kClipPart) != 0) {
            for (int clip = 0; clip < AnimationSystem::kClipCount; ++clip) {
                if (!animation.IsClipActive(clip)) {
                    animation.PlayClip(clip);
                }
            }
            animation.UpdateClips(kFrame);
        }
    }

    void Queue(int parts) {
        ITalosSpriteDraw& sprites = *stage.renderer->GetSpriteDraw();
        if ((parts & kEffectPart) != 0) {
            queue.Push(11, [this] {
                const float origin[2] = {0, 0};
                for (auto& effect : effects) {
                    effect->Draw(static_cast<TaRenderer*>(stage.renderer), origin);
                }
            });
        }
        if ((parts & kBannerPart) != 0) {
            queue.Push(1, [this, &sprites] { banner->Draw(sprites); });
        }
        if ((parts & kCutInPart) != 0) {
            queue.Push(3, [this, &sprites] { cutIns->Draw(sprites); });
        }
        if ((parts & kClipPart) != 0) {
            animation.DrawClips(queue, sprites, images.get());
        }
    }

    void Frame(int parts = kAll) {
        queue.Clear();
        if (parts != 0) {
            Update(parts);
            Queue(parts);
        }
        queue.Sort();
        ITalosRenderer& renderer = *stage.renderer;
        renderer.Clear(kTaClearColor | kTaClearDepth, 0xFF000000u, 1.0f, 0);
        renderer.BeginScene();
        renderer.GetSpriteDraw()->Begin();
        queue.Run();
        renderer.GetSpriteDraw()->End();
        renderer.EndScene();
    }

    // Starts the cut-in again once it has run out and given its pictures back.
    void RestartCutIn(int parts) {
        if ((parts & kCutInPart) != 0 && !cutIns->IsPlaying()) {
            LoadCutIn();
        }
    }

    // The cut-in started with its pictures decoded on the pool and uploaded.
    void LoadCutIn() {
        cutIns->Load(0);
        pool.WaitUntilIdle();
        cutInCatalogue->UploadDecoded();
    }

    DrawingStage stage;
    std::unique_ptr<TaRendererTextureMaker> maker;
    std::unique_ptr<TextureCache> effectCatalogue, cutInCatalogue, screenCatalogue;
    std::unique_ptr<CatalogueHost> host;
    std::vector<std::unique_ptr<CEffect>> effects;
    std::unique_ptr<CutInManager> cutIns;
    std::vector<const TextureCacheEntry*> screenEntries;
    std::unique_ptr<CFloorAnnounce> banner;
    FloorBannerContext context;
    Talos::Worker::WorkerThreadPool pool;
    std::unique_ptr<ImageResourceManager> images;
    AnimationSystem animation;
    TaRenderQueue queue;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

// A fixed number of frames: a frame whose drawing finishes inside the measurement is slower than the
// library's own choice of a count expects, which would take minutes.
void RunFrames(benchmark::State& state, int parts) {
    Scene& scene = TheScene();
    ProcessCpu cpu(*scene.stage.graphics->GetDevice());
    for (auto _ : state) {
        cpu.Start();
        scene.Frame(parts);
        cpu.Stop();
        state.PauseTiming();
        scene.RestartCutIn(parts);
        state.ResumeTiming();
    }
    cpu.Report(state);
}

// The argument selects the parts: all, or 1 the effects, 2 the banner, 4 the cut-in, 8 the clips.
void EachPart(benchmark::internal::Benchmark* frames) {
    for (const int parts : {static_cast<int>(Scene::kAll), 1, 2, 4, 8}) {
        frames->Arg(parts);
    }
    frames->Iterations(100)->Unit(benchmark::kMillisecond);
}

void BM_Presentations(benchmark::State& state) {
    RunFrames(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Presentations)->Apply(EachPart);

// The frames with the device's batching set, its own choice put back afterwards.
void RunFramesBatched(benchmark::State& state, bool batching) {
    platform::IDrawingDevice& device = *TheScene().stage.graphics->GetDevice();
    const bool chosen = device.TextureBatching();
    device.SetTextureBatching(batching);
    RunFrames(state, static_cast<int>(state.range(0)));
    device.SetTextureBatching(chosen);
}

void BM_OneTextureBatches(benchmark::State& state) {
    RunFramesBatched(state, false);
}
BENCHMARK(BM_OneTextureBatches)->Apply(EachPart);

void BM_EightTextureBatches(benchmark::State& state) {
    RunFramesBatched(state, true);
}
BENCHMARK(BM_EightTextureBatches)->Apply(EachPart);

// A cut-in's start on the game thread, its pictures given back before: their decoding handed to the
// pool (which is idle when the start comes, and finishes it outside the measurement); its upload
// comes in a later frame's update, which "CutInUpload" counts.
void BM_CutInStart(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        state.PauseTiming();
        scene.cutIns->Unload();
        scene.pool.WaitUntilIdle();
        state.ResumeTiming();
        scene.cutIns->Load(0);
    }
    scene.pool.WaitUntilIdle();
    scene.cutInCatalogue->UploadDecoded();
}
BENCHMARK(BM_CutInStart)->Iterations(20)->Unit(benchmark::kMillisecond);

// The upload of a started cut-in's decoded pictures, on the game thread.
void BM_CutInUpload(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        state.PauseTiming();
        scene.cutIns->Unload();
        scene.pool.WaitUntilIdle();
        scene.cutIns->Load(0);
        scene.pool.WaitUntilIdle();
        state.ResumeTiming();
        scene.cutInCatalogue->UploadDecoded();
    }
}
BENCHMARK(BM_CutInUpload)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_EmptyFrame(benchmark::State& state) {
    RunFrames(state, 0);
}
BENCHMARK(BM_EmptyFrame)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
