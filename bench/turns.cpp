// Turns and frames of a full floor: the first floor of dungeon 1 played in the whole game, booted
// headless through the tests' play driver, with the player resting turn after turn (attack and dash
// held) while everyone else acts under their controllers: first as the floor was populated, then
// with three partners joined and enemies added up to thirty (34 actors on the 60 × 40 floor), then with
// those enemies turned into the roster's characters, who decide with their skills and rules of their
// own (summons, winds, auras, freezing, arrows, landforms, the two bosses), then back as they were and
// with enemies up to 99 (103 actors); the longest stepped turn of each stage is printed.
//
// "Frame/..." is the game thread's processor time of one frame from its start to the frame timer's
// wait: input, the scenes' update (the turns, the actors, the camera) and the drawing queued and
// sorted. "Turn/..." is the turn's own work: the turn manager stepped frame by frame (at 60 frames
// a second) on the game thread between two frames, from one move of the turn counter to the next:
// the decisions, the moves and their presentation, sight, the fights resolved, without the frames'
// drawing and per-frame upkeep, which "Frame/..." measures. "TurnFrames/..." is the summed time of
// the whole frames one turn took in play, from the frame the turn counter moved to the frame it
// moved again: a turn presented over many frames counts each frame's drawing and upkeep too. One
// repetition per frame or turn; the floor as populated is each measure's peer, and the plain crowd of
// 34 the roster crowd's.
//
// Run with SDL_VIDEODRIVER=offscreen where there is no display, e.g.
//     build/default/bench/bench_turns --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/Dungeon.h"
#include "dungeon/turn/TurnManager.h"
#include "platform/Clock.h"
#include "support/FullFloor.h"
#include "support/PlayDriver.h"
#include "support/RestingPlayer.h"
#include "support/Samples.h"
#include "support/ScopedEnvironment.h"
#include "talos/System/Singleton.h"

namespace {

constexpr std::uint32_t kSettleFrames = 120;
constexpr std::uint32_t kMeasuredFrames = 900;
constexpr int kMeasuredTurns = 100;
constexpr float kFrameSeconds = 1.0f / 60;
// More steps than any turn's presentation takes: a turn that never ends stops the measure.
constexpr int kStepsPerTurnAtMost = 6000;
// The crowd's enemies: with the player and three partners 103 actors.
constexpr int kCrowdEnemies = 99;

// What one stage of the run measured: the frames' times and the turns' summed times.
struct StageRecord {
    std::string name;
    int actors = 0;
    std::vector<double> frameSeconds;
    std::vector<double> turnSeconds;
    std::vector<double> turnWorkSeconds;
};

class FullFloor {
public:
    FullFloor() {
        PlayDriver::Options options;
        options.drawEveryFrame = true;
        options.watch = [this](CGameManager::FramePoint point, std::uint32_t) { Watch(point); };
        driver_ = std::make_unique<PlayDriver>(std::move(options));
        if (!driver_->Boot() || !bench::PlaysFloor(*driver_, 0) ||
            !bench::EnterFirstDungeon(*driver_, resting_)) {
            Fail("the first dungeon's floor did not begin");
        }
        Measure("AsPopulated");
        driver_->OnGameThread([this](CGameManager& game) { bench::FillFloor(game, resting_); });
        Measure("34Actors");
        std::vector<int> plainTypes;
        driver_->OnGameThread(
            [&plainTypes](CGameManager& game) { plainTypes = bench::TurnEnemiesIntoRoster(game); });
        // Stepped alone, without frames, a turn of the roster's crowd does not end within the steps
        // allowed: its turns are measured in play only (Frame/, TurnFrames/).
        Measure("34ActorsOfTheRoster", false);
        driver_->OnGameThread(
            [&plainTypes](CGameManager& game) { bench::RestoreEnemyTypes(game, plainTypes); });
        driver_->OnGameThread([this](CGameManager& game) {
            bench::AddEnemiesUpTo(game, kCrowdEnemies);
            resting_.Hold(*game.GetVirtualKeys());
        });
        Measure("103Actors");
        driver_.reset();
    }

    const std::vector<StageRecord>& Stages() const { return stages_; }

private:
    [[noreturn]] static void Fail(const char* what) {
        std::fprintf(stderr, "%s\n", what);
        std::exit(1);
    }

    // The frames in play, then (unless not asked) the turns stepped alone.
    void Measure(const char* name, bool stepTurns = true) {
        if (!driver_->RunUntilFrame(driver_->FramesRun() + kSettleFrames)) {
            Fail("the floor stopped playing");
        }
        driver_->OnGameThread([this, name](CGameManager& game) {
            StageRecord stage;
            stage.name = name;
            stage.actors = bench::ActorCount(game);
            stages_.push_back(std::move(stage));
            measuring_ = true;
            turn_ = -1;
        });
        if (!driver_->RunUntilFrame(driver_->FramesRun() + kMeasuredFrames)) {
            Fail("the floor stopped playing while measured");
        }
        driver_->OnGameThread([this, stepTurns](CGameManager& game) {
            measuring_ = false;
            if (stepTurns) {
                MeasureTurnWork(*game.GetDungeon()->GetTurnManager(), stages_.back());
            }
        });
    }

    // Game thread, between two frames: the turn manager stepped until its counter has moved
    // kMeasuredTurns + 1 times; the first turn is cut and not counted.
    static void MeasureTurnWork(TurnManager& turns, StageRecord& stage) {
        if (!StepToNextTurn(turns)) {
            Fail("a turn did not end");
        }
        for (int turn = 0; turn < kMeasuredTurns; ++turn) {
            const std::uint64_t start = platform::ReadThreadCpuTime();
            if (!StepToNextTurn(turns)) {
                Fail("a turn did not end");
            }
            stage.turnWorkSeconds.push_back(static_cast<double>(platform::ReadThreadCpuTime() - start) *
                                            1e-9);
        }
    }

    // False when the floor ended or the counter did not move.
    static bool StepToNextTurn(TurnManager& turns) {
        const int turn = turns.GetTurnCount();
        for (int step = 0; step < kStepsPerTurnAtMost; ++step) {
            if (turns.Step(kFrameSeconds) >= 0) {
                return false;
            }
            if (turns.GetTurnCount() != turn) {
                return true;
            }
        }
        return false;
    }

    // Game thread.
    void Watch(CGameManager::FramePoint point) {
        const std::uint64_t now = platform::ReadThreadCpuTime();
        if (point != CGameManager::FramePoint::Updated) {
            frameStart_ = now;
            return;
        }
        if (!measuring_) {
            return;
        }
        StageRecord& stage = stages_.back();
        const double seconds = static_cast<double>(now - frameStart_) * 1e-9;
        stage.frameSeconds.push_back(seconds);
        const CDungeon* dungeon = Talos::System::singleton<CGameManager>::PeekInstance()->GetDungeon();
        const int turn = dungeon != nullptr ? dungeon->GetTurnManager()->GetTurnCount() : -1;
        if (turn != turn_) {
            // A turn is whole only from the first counter change on.
            if (turn_ >= 0 && turnSeconds_ > 0) {
                stage.turnSeconds.push_back(turnSeconds_);
            }
            turnSeconds_ = 0;
            counting_ = turn_ >= 0;
            turn_ = turn;
        }
        if (counting_) {
            turnSeconds_ += seconds;
        }
    }

    ScopedEnvironment gameDir_{"FESTA_GAME_DIR", std::getenv("FESTA_GAME_DIR") != nullptr
                                                     ? std::string(std::getenv("FESTA_GAME_DIR"))
                                                     : std::string(FESTA_BENCH_GAME_DIR)};
    // Made before the driver, it outlives the game.
    RestingPlayer resting_;
    std::vector<StageRecord> stages_;
    bool measuring_ = false;
    bool counting_ = false;
    int turn_ = -1;
    double turnSeconds_ = 0;
    std::uint64_t frameStart_ = 0;
    std::unique_ptr<PlayDriver> driver_;
};

}  // namespace

// The game runs (and is shut down) before the measures are reported, while the engine's singletons
// still exist.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const FullFloor floor;
    for (const StageRecord& stage : floor.Stages()) {
        const double longest =
            stage.turnWorkSeconds.empty()
                ? 0
                : *std::max_element(stage.turnWorkSeconds.begin(), stage.turnWorkSeconds.end());
        std::printf("%s: %d actors, %zu frames, %zu turns in play, %zu turns stepped, the longest %.3f ms\n",
                    stage.name.c_str(), stage.actors, stage.frameSeconds.size(), stage.turnSeconds.size(),
                    stage.turnWorkSeconds.size(), longest * 1e3);
        bench::RegisterSamples("Frame/" + stage.name, stage.frameSeconds);
        bench::RegisterSamples("Turn/" + stage.name, stage.turnWorkSeconds);
        bench::RegisterSamples("TurnFrames/" + stage.name, stage.turnSeconds);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
