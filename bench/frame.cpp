// The game's drawn frames, with the whole game booted headless on the sample data set through the
// tests' play driver (offscreen OpenGL, silent audio), paced at 60 frames a second, frame skip off:
// first on its first scene, the home base with its characters, then on dungeon 1's first floor
// filled to 34 actors, with the player resting. Only the frames the frame timer lets be drawn count
// (a frame it skips has next to nothing to measure). The drawing of every drawn frame is finished
// at its end (the driver's threads, which rasterize on a software renderer, done with it).
//
// "UpdateAndDrawSubmission" is the game thread's processor time per frame from the start of the
// frame to the frame timer's wait: input, sound, fade, the scenes' update and the top scene's
// drawing queued and sorted; "DrawAndPresent" the time from the wait to the end of the frame: the
// queued drawing run and the present; both on the base. "DrawnFrame/Base" and
// "DrawnFrame/34Actors" are the game thread's time of a whole drawn frame, with the counter
// "process_cpu_ms": the processor time of every thread of the process over the frame.
// "DrawnFrame/BareQuads", their peer, draws as many textured quads as the median frame of the full
// floor, covering as many pixels as its median (the device's count, the present's copy of the
// canvas left out of both; the device counts the pixels of the floor's measured frames and of
// the peer's alike): square quads of one side, some a row taller or shorter so that
// the total matches to within a row, laid row by row over the canvas again and again, each a white
// texture drawn texel for pixel, with one texture and no game code, presented and measured the same
// way. "DrawnFrame/StoryScene" is a drawn frame of a
// story scene over the base: a rule transition of the background, four standing pictures, six
// tweening images and a line being revealed; "DrawnFrame/StorySceneEffects" the same scene under a
// tone and a blur of the screen effects. "StorySlotFirstDraw" is a story texture slot's first
// draw: a 1280 x 720 background read from the catalogue, decoded and made a texture. One
// repetition per frame; quote the medians against the frame budget of 16.7 ms. "StartUpToFirstPresentedFrame"
// is the wall time from the program entry's first step to the end of the first presented frame.
//
// Run with SDL_VIDEODRIVER=offscreen where there is no display, e.g.
//     build/default/bench/bench_frame --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DrawingStage.h"
#include "dungeon/Dungeon.h"
#include "platform/Clock.h"
#include "support/BenchGameDirectory.h"
#include "support/FullFloor.h"
#include "support/PlayDriver.h"
#include "support/RestingPlayer.h"
#include "support/Samples.h"
#include "support/StoryCharacters.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/System/Singleton.h"

namespace {

using namespace Talos::Graphics;

constexpr std::uint32_t kWarmUpFrames = 300;
constexpr std::size_t kBaseFrames = 600;
constexpr std::uint32_t kSettleFrames = 120;
constexpr std::size_t kFloorFrames = 300;
constexpr int kBareFrames = 120;
constexpr std::size_t kSceneFrames = 300;
constexpr int kSlotDraws = 30;

// A scene that stays on one line: the background wiping along the rule, four characters swaying,
// six sparkles turning through their cells and fading, and a long line revealed slowly (over
// kStoryCharacterFunction); the same scene toned and blurred.
constexpr const char* kScene = R"(
local function set_up()
    Adv.bg(0)
    Adv.bg(1, {mode = "rule", time = 1000, rule = 2, vague = 0.2})
    for position = 1, 4 do
        Adv.stand(position, character(position % 2 == 0 and 3 or 6), 160 + 320 * (position - 1))
        Adv.stand_tween(position, {target = 0, curve = 5, value = 10, period = 1, start = 0, finish = 1, loop = true})
    end
    for n = 1, 6 do
        local sparkle = Adv.image(9, 120 + 200 * n, 150, 64, 64)
        Adv.frames(sparkle, {w = 64, h = 64, first = 0, last = 7, columns = 4, time = 0.08}, true)
        Adv.tween(sparkle, {target = 5, curve = 6, value = -0.5, period = 2, start = 0, finish = 2, loop = true})
    end
end
local function line()
    Adv.line("静かな拠点の昼下がり、窓の外では風が木々を揺らし、遠くで誰かの笑い声が聞こえる。" ..
             "こんな日がずっと続けばいいのに、と思わずにはいられない。", "オンブリーヌ")
end
function bench_scene()
    set_up()
    line()
end
function bench_scene_effects()
    set_up()
    Adv.tone(-0.1, 0.1, 0.6)
    Adv.blur(2)
    line()
end
)";
// The measures of one stage's drawn frames.
struct DrawnFrames {
    std::vector<double> updateSeconds;
    std::vector<double> drawSeconds;
    std::vector<double> frameSeconds;
    std::vector<double> processCpuMs;
    std::vector<double> triangles;
    std::vector<double> pixels;
};

// What a frame draws beyond the present's copy of the canvas: its medians less the copy's own.
struct DrawnWork {
    int quads = 0;
    double pixels = 0;
};

// The peer's quads: `count` squares of `side` pixels, some one row taller (or shorter) so
// that together they cover the pixels asked for to within one row of a quad.
struct BareQuadLayout {
    int count = 0;
    int side = 0;
    long long extraRows = 0;  // the rows those quads add (or take away) in all

    BareQuadLayout(int quads, double pixels) : count(quads) {
        side = std::max(1, static_cast<int>(std::lround(std::sqrt(pixels / quads))));
        extraRows = std::llround((pixels - static_cast<double>(quads) * side * side) / side);
    }
    int Height(int quad) const {
        const long long each = FloorDivide(extraRows, count);
        const long long rest = extraRows - each * count;
        return std::max(1, static_cast<int>(side + each + (quad >= count - rest ? 1 : 0)));
    }
    int TallestHeight() const { return std::max(Height(0), Height(count - 1)); }

private:
    static long long FloorDivide(long long a, long long b) {
        return a / b - (a % b != 0 && (a < 0) != (b < 0));
    }
};

double Seconds(std::uint64_t nanoseconds) {
    return static_cast<double>(nanoseconds) * 1e-9;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

class Game {
public:
    Game() {
        PlayDriver::Options options;
        options.drawEveryFrame = true;
        options.realTime = true;
        options.watch = [this](CGameManager::FramePoint point, std::uint32_t) { Watch(point); };
        driver_ = std::make_unique<PlayDriver>(std::move(options));
        bootStart_ = platform::ReadPreciseCounter();
        if (!driver_->Boot() || !driver_->RunUntilFrame(kWarmUpFrames)) {
            Fail("the game did not run its frames");
        }
        Measure(base_, kBaseFrames);
        driver_->OnGameThread([this](CGameManager& game) { StartScene(game, "bench_scene"); });
        Measure(scene_, kSceneFrames);
        driver_->OnGameThread([this](CGameManager& game) {
            EndScene(game);
            StartScene(game, "bench_scene_effects");
        });
        Measure(sceneEffects_, kSceneFrames);
        driver_->OnGameThread([this](CGameManager& game) {
            EndScene(game);
            MeasureSlotFirstDraws(game);
        });
        if (!bench::EnterFirstDungeon(*driver_, resting_)) {
            Fail("the first dungeon's floor did not begin");
        }
        driver_->OnGameThread([this](CGameManager& game) { bench::FillFloor(game, resting_); });
        if (!driver_->RunUntilFrame(driver_->FramesRun() + kSettleFrames)) {
            Fail("the floor stopped playing");
        }
        driver_->OnGameThread([this](CGameManager& game) {
            actors_ = bench::ActorCount(game);
            game.GetGraphics()->GetDevice()->SetPixelCounting(true);
        });
        Measure(floor_, kFloorFrames);
        driver_->OnGameThread([this](CGameManager& game) { DrawBareQuads(game); });
        driver_.reset();
    }

    const DrawnFrames& Base() const { return base_; }
    const DrawnFrames& Floor() const { return floor_; }
    const DrawnFrames& Bare() const { return bare_; }
    const DrawnFrames& Scene() const { return scene_; }
    const DrawnFrames& SceneEffects() const { return sceneEffects_; }
    const std::vector<double>& SlotFirstDraws() const { return slotFirstDraws_; }
    double StartUpSeconds() const { return startUpSeconds_; }
    int Actors() const { return actors_; }
    const DrawnWork& FloorWork() const { return floorWork_; }
    // The peer's frames less the present's copy: the work it drew to match the floor's.
    DrawnWork BareWork() const { return WorkOf(bare_); }

private:
    [[noreturn]] static void Fail(const char* what) {
        std::fprintf(stderr, "%s\n", what);
        std::exit(1);
    }

    // Runs the game until the stage holds `count` drawn frames.
    void Measure(DrawnFrames& stage, std::size_t count) {
        driver_->OnGameThread([this, &stage](CGameManager&) { measured_ = &stage; });
        while (stage.frameSeconds.size() < count) {
            if (!driver_->RunUntilFrame(driver_->FramesRun() + 10)) {
                Fail("the game stopped while measured");
            }
        }
        driver_->OnGameThread([this](CGameManager&) { measured_ = nullptr; });
    }

    // Game thread.
    void Watch(CGameManager::FramePoint point) {
        const std::uint64_t thread = platform::ReadThreadCpuTime();
        if (point == CGameManager::FramePoint::Updated) {
            lastUpdate_ = thread;
            return;
        }
        const CGameManager& game = *Talos::System::singleton<CGameManager>::PeekInstance();
        if (!game.DrewLastFrame()) {
            frameStart_ = Now();
            return;
        }
        platform::IDrawingDevice& device = *game.GetGraphics()->GetDevice();
        device.Finish();
        const Moment end = Now();
        if (measured_ != nullptr) {
            measured_->updateSeconds.push_back(Seconds(lastUpdate_ - frameStart_.thread));
            measured_->drawSeconds.push_back(Seconds(thread - lastUpdate_));
            Record(*measured_, frameStart_, end);
        }
        frameStart_ = end;
        if (startUpSeconds_ == 0) {
            startUpSeconds_ = static_cast<double>(platform::ReadPreciseCounter() - bootStart_) /
                              static_cast<double>(platform::PreciseCounterFrequency());
        }
    }

    // The processor times and the triangles and pixels drawn, read together.
    struct Moment {
        std::uint64_t thread = 0;
        std::uint64_t process = 0;
        std::uint64_t triangles = 0;
        std::uint64_t pixels = 0;
    };
    static Moment Now() {
        const CGameManager* game = Talos::System::singleton<CGameManager>::PeekInstance();
        const platform::IDrawingDevice* device =
            game != nullptr && game->GetGraphics() != nullptr ? game->GetGraphics()->GetDevice() : nullptr;
        return {platform::ReadThreadCpuTime(), platform::ReadProcessCpuTime(),
                device != nullptr ? device->TrianglesDrawn() : 0,
                device != nullptr ? device->PixelsDrawn() : 0};
    }
    static void Record(DrawnFrames& stage, const Moment& start, const Moment& end) {
        stage.frameSeconds.push_back(Seconds(end.thread - start.thread));
        stage.processCpuMs.push_back(static_cast<double>(end.process - start.process) * 1e-6);
        stage.triangles.push_back(static_cast<double>(end.triangles - start.triangles));
        stage.pixels.push_back(static_cast<double>(end.pixels - start.pixels));
    }
    DrawnWork WorkOf(const DrawnFrames& stage) const {
        return {static_cast<int>((Median(stage.triangles) - presentCopy_.triangles) / 2),
                Median(stage.pixels) - static_cast<double>(presentCopy_.pixels)};
    }

    // Game thread: the scene starts on the base's story player at its slowest text speed.
    void StartScene(CGameManager& game, const char* scene) {
        CDungeon* dungeon = game.GetDungeon();
        CAdvPlayer* story = dungeon != nullptr ? dungeon->GetStoryPlayer() : nullptr;
        if (story == nullptr || !dungeon->GetScripts()->RunChunk(kStoryCharacterFunction) ||
            !dungeon->GetScripts()->RunChunk(kScene)) {
            Fail("the story scene cannot be set up");
        }
        coroutine_ = dungeon->GetScripts()->CreateCoroutine();
        story->MakeReady();
        if (!story->StartScene({}, coroutine_, scene)) {
            Fail("the story scene does not play");
        }
    }
    void EndScene(CGameManager& game) {
        game.GetDungeon()->GetStoryPlayer()->EndScene();
        game.GetDungeon()->GetScripts()->ReleaseCoroutine(coroutine_);
    }

    // Game thread: a background slot loaded from the catalogue and given back, again and again.
    void MeasureSlotFirstDraws(CGameManager& game) {
        AdvTextureCache cache;
        cache.Create(
            Talos::FileArchiver::OpenNestedArchive(Talos::FileArchiver::MakeMemberCode(1, "adventure.cat"),
                                                   Talos::FileArchiver::kGameArchiveKey),
            game.GetTextureMaker());
        AdvTextureSlot& slot = *cache.GetSlot(0);
        for (int draw = 0; draw < kSlotDraws; ++draw) {
            const std::uint64_t start = platform::ReadThreadCpuTime();
            if (cache.GetTexture(slot) == nullptr) {
                Fail("the story background cannot be loaded");
            }
            slotFirstDraws_.push_back(Seconds(platform::ReadThreadCpuTime() - start));
            cache.Release(slot);
        }
    }

    // Game thread, between two frames: the present's copy of the canvas measured alone, then the
    // peer's frames, drawn and presented as the game's are (each begun as a frame no one reads, so that,
    // like the game's, it goes straight into a back buffer of the canvas's size and the present
    // copies nothing).
    void DrawBareQuads(CGameManager& game) {
        ITalosRenderer& renderer = *game.GetRenderer();
        const Moment beforeCopy = Now();
        renderer.BeginFrame(false);
        renderer.Present(nullptr, nullptr);
        const Moment afterCopy = Now();
        presentCopy_ = {afterCopy.triangles - beforeCopy.triangles, afterCopy.pixels - beforeCopy.pixels};
        floorWork_ = WorkOf(floor_);
        if (floorWork_.quads <= 0 || floorWork_.pixels <= 0) {
            Fail("the floor's frames drew nothing");
        }
        const BareQuadLayout layout(floorWork_.quads, floorWork_.pixels);
        ITalosTexture* texture = MakeWhiteTexture(renderer, std::max(layout.side, layout.TallestHeight()));
        for (int frame = 0; frame < kBareFrames; ++frame) {
            DrawBareFrame(renderer, layout, texture, bare_);
        }
        texture->Release();
    }

    // One frame of the peer's quads, recorded into `stage`.
    static void DrawBareFrame(ITalosRenderer& renderer, const BareQuadLayout& layout, ITalosTexture* texture,
                              DrawnFrames& stage) {
        ITalosSpriteDraw& sprites = *renderer.GetSpriteDraw();
        const int pitch = layout.TallestHeight();
        // Whole quads only, so that none is cut by the canvas's edges.
        const int columns = std::max(1, 1280 / layout.side);
        const int rows = std::max(1, 720 / pitch);
        const Moment start = Now();
        renderer.BeginFrame(false);
        renderer.Clear(kTaClearColor | kTaClearDepth, 0xFF000000u, 1.0f, 0);
        renderer.BeginScene();
        sprites.Begin();
        for (int i = 0; i < layout.count; ++i) {
            const auto x = static_cast<float>(i % columns * layout.side);
            const auto y = static_cast<float>(i / columns % rows * pitch);
            const auto width = static_cast<float>(layout.side);
            const auto height = static_cast<float>(layout.Height(i));
            const TaRect source{0, 0, width, height};
            const TaRect destination{x, y, x + width, y + height};
            sprites.DrawTexture(texture, &destination, &source);
        }
        sprites.End();
        renderer.EndScene();
        renderer.Present(nullptr, nullptr);
        renderer.GetGraphics()->GetDevice()->Finish();
        Record(stage, start, Now());
    }

    BenchGameDirectory gameDir_;
    // Made before the driver, it outlives the game.
    RestingPlayer resting_;
    DrawnFrames base_;
    DrawnFrames floor_;
    DrawnFrames bare_;
    DrawnFrames scene_;
    DrawnFrames sceneEffects_;
    std::vector<double> slotFirstDraws_;
    LuaCoroutine* coroutine_ = nullptr;
    DrawnFrames* measured_ = nullptr;
    Moment frameStart_;
    // What the present's copy of the canvas alone draws.
    struct {
        std::uint64_t triangles = 0;
        std::uint64_t pixels = 0;
    } presentCopy_;
    DrawnWork floorWork_;
    std::uint64_t lastUpdate_ = 0;
    std::uint64_t bootStart_ = 0;
    double startUpSeconds_ = 0;
    int actors_ = 0;
    std::unique_ptr<PlayDriver> driver_;
};

void RegisterDrawnFrames(const std::string& name, const DrawnFrames& frames) {
    bench::RegisterSamples("DrawnFrame/" + name, frames.frameSeconds, "process_cpu_ms", frames.processCpuMs);
}

}  // namespace

// The game runs (and is shut down) before the measures are reported, while the engine's singletons
// still exist.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const Game game;
    std::printf(
        "base: %zu drawn frames; full floor: %d actors, %zu drawn frames, %d quads and %.0f pixels a "
        "frame; bare quads: %d quads and %.0f pixels a frame (medians, the present's copy left out)\n",
        game.Base().frameSeconds.size(), game.Actors(), game.Floor().frameSeconds.size(),
        game.FloorWork().quads, game.FloorWork().pixels, game.BareWork().quads, game.BareWork().pixels);
    bench::RegisterSamples("UpdateAndDrawSubmission", game.Base().updateSeconds);
    bench::RegisterSamples("DrawAndPresent", game.Base().drawSeconds);
    RegisterDrawnFrames("Base", game.Base());
    RegisterDrawnFrames("34Actors", game.Floor());
    RegisterDrawnFrames("BareQuads", game.Bare());
    RegisterDrawnFrames("StoryScene", game.Scene());
    RegisterDrawnFrames("StorySceneEffects", game.SceneEffects());
    bench::RegisterSamples("StorySlotFirstDraw", game.SlotFirstDraws());
    bench::RegisterSamples("StartUpToFirstPresentedFrame", {game.StartUpSeconds()});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
