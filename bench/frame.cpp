// The game's frames on its first scene, the home base of the dungeon scene, with the whole game
// booted headless on the sample data set through the tests' play driver (offscreen OpenGL, silent
// audio), frame skip off.
//
// "UpdateAndDrawSubmission" is the game thread's processor time per frame from the start of the
// frame to the frame timer's wait: input, sound, fade, the scenes' update and the top scene's
// drawing queued and sorted; "DrawAndPresent" the time from the wait to the end of the frame: the
// queued drawing run and the present. One repetition per frame, over the 600 frames after the
// first 300; quote the medians against the frame budget of 16.7 ms. "StartUpToFirstPresentedFrame"
// is the wall time from the program entry's first step to the end of the first presented frame.
//
// Run with SDL_VIDEODRIVER=offscreen where there is no display, e.g.
//     build/default/bench/bench_frame --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "support/PlayDriver.h"
#include "support/ScopedEnvironment.h"

namespace {

constexpr std::uint32_t kWarmUpFrames = 300;
constexpr std::uint32_t kMeasuredFrames = 600;

// The processor times of the measured frames and the start-up time of the one boot of the run.
struct FrameRecord {
    std::vector<double> updateSeconds;
    std::vector<double> drawSeconds;
    double startUpSeconds = 0;
    std::size_t nextUpdate = 0;
    std::size_t nextDraw = 0;
};

class Game {
public:
    static Game& Instance() {
        static Game game;
        return game;
    }
    static void Shut() { Instance().driver_.reset(); }

    FrameRecord& Record() { return record_; }

private:
    Game() {
        PlayDriver::Options options;
        options.drawEveryFrame = true;
        options.realTime = true;
        options.watch = [this](CGameManager::FramePoint point, std::uint32_t ended) { Watch(point, ended); };
        driver_ = std::make_unique<PlayDriver>(std::move(options));
        bootStart_ = platform::ReadPreciseCounter();
        if (!driver_->Boot() || !driver_->RunUntilFrame(kWarmUpFrames + kMeasuredFrames + 1)) {
            std::fprintf(stderr, "the game did not run its frames\n");
            std::exit(1);
        }
    }

    // Game thread.
    void Watch(CGameManager::FramePoint point, std::uint32_t ended) {
        const std::uint64_t now = platform::ReadThreadCpuTime();
        const bool measured = ended >= kWarmUpFrames && ended < kWarmUpFrames + kMeasuredFrames;
        if (point == CGameManager::FramePoint::Updated) {
            if (measured) {
                record_.updateSeconds.push_back(static_cast<double>(now - lastEnd_) * 1e-9);
            }
            lastUpdate_ = now;
            return;
        }
        if (measured) {
            record_.drawSeconds.push_back(static_cast<double>(now - lastUpdate_) * 1e-9);
        }
        lastEnd_ = now;
        if (ended == 0) {
            record_.startUpSeconds = static_cast<double>(platform::ReadPreciseCounter() - bootStart_) /
                                     static_cast<double>(platform::PreciseCounterFrequency());
        }
    }

    ScopedEnvironment gameDir_{"FESTA_GAME_DIR", std::getenv("FESTA_GAME_DIR") != nullptr
                                                     ? std::string(std::getenv("FESTA_GAME_DIR"))
                                                     : std::string(FESTA_BENCH_GAME_DIR)};
    FrameRecord record_;
    std::uint64_t bootStart_ = 0;
    std::uint64_t lastEnd_ = 0;
    std::uint64_t lastUpdate_ = 0;
    std::unique_ptr<PlayDriver> driver_;
};

// One frame's time per repetition, in the order the frames ran.
void ReportNext(benchmark::State& state, const std::vector<double>& samples, std::size_t& next) {
    for (auto _ : state) {
        state.SetIterationTime(samples.at(next % samples.size()));
    }
    ++next;
}

void UpdateAndDrawSubmission(benchmark::State& state) {
    FrameRecord& record = Game::Instance().Record();
    ReportNext(state, record.updateSeconds, record.nextUpdate);
}

void DrawAndPresent(benchmark::State& state) {
    FrameRecord& record = Game::Instance().Record();
    ReportNext(state, record.drawSeconds, record.nextDraw);
}

void StartUpToFirstPresentedFrame(benchmark::State& state) {
    const double seconds = Game::Instance().Record().startUpSeconds;
    for (auto _ : state) {
        state.SetIterationTime(seconds);
    }
}

BENCHMARK(UpdateAndDrawSubmission)
    ->Iterations(1)
    ->Repetitions(kMeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DrawAndPresent)
    ->Iterations(1)
    ->Repetitions(kMeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StartUpToFirstPresentedFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// The game is shut down before the process ends, while the engine's singletons still exist.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    Game::Shut();
    benchmark::Shutdown();
    return 0;
}
