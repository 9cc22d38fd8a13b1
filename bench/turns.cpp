// Turns and frames of a full floor: the first floor of dungeon 1 played in the whole game, booted
// headless through the tests' play driver, with the player resting turn after turn (attack and dash
// held) while everyone else acts under their controllers: first as the floor was populated, then
// with three partners joined and enemies added up to thirty (34 actors on the 60 × 40 floor).
//
// "Frame/..." is the game thread's processor time of one frame from its start to the frame timer's
// wait: input, the scenes' update (the turns, the actors, the camera) and the drawing queued and
// sorted. "Turn/..." is the turn's own work: the turn manager stepped frame by frame (at 60 frames
// a second) on the game thread between two frames, from one move of the turn counter to the next:
// the decisions, the moves and their presentation, sight, the fights resolved, without the frames'
// drawing and per-frame upkeep, which "Frame/..." measures. "TurnFrames/..." is the summed time of
// the whole frames one turn took in play, from the frame the turn counter moved to the frame it
// moved again: a turn presented over many frames counts each frame's drawing and upkeep too. One
// repetition per frame or turn; the floor as populated is each measure's peer.
//
// Run with SDL_VIDEODRIVER=offscreen where there is no display, e.g.
//     build/default/bench/bench_turns --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "dungeon/Dungeon.h"
#include "dungeon/turn/TurnManager.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "platform/Clock.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "support/PlayDriver.h"
#include "support/RestingPlayer.h"
#include "support/ScopedEnvironment.h"
#include "talos/System/Singleton.h"

namespace {

constexpr int kFirstDungeon = 2;
constexpr std::uint32_t kSettleFrames = 120;
constexpr std::uint32_t kMeasuredFrames = 900;
constexpr int kMeasuredTurns = 100;
constexpr float kFrameSeconds = 1.0f / 60;
// More steps than any turn's presentation takes: a turn that never ends stops the measure.
constexpr int kStepsPerTurnAtMost = 6000;
constexpr int kPartners = 3;
constexpr int kEnemies = 30;
constexpr int kPlayerHitPoints = 9999;
constexpr int kPartnerTypes[kPartners] = {19, 24, 20};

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
        if (!driver_->Boot() || !PlaysFloor(0) || !EnterFirstDungeon()) {
            Fail("the first dungeon's floor did not begin");
        }
        Measure("AsPopulated");
        driver_->OnGameThread([this](CGameManager& game) { FillFloor(game); });
        Measure("34Actors");
        driver_.reset();
    }

    const std::vector<StageRecord>& Stages() const { return stages_; }

private:
    [[noreturn]] static void Fail(const char* what) {
        std::fprintf(stderr, "%s\n", what);
        std::exit(1);
    }

    bool PlaysFloor(int dungeonIndex) {
        for (int chunk = 0; chunk < 120; ++chunk) {
            if (!driver_->RunUntilFrame(driver_->FramesRun() + 10)) {
                return false;
            }
            bool playing = false;
            driver_->OnGameThread([&](CGameManager& game) {
                const CDungeon* dungeon = game.GetDungeon();
                playing = dungeon != nullptr && dungeon->GetRecord().dungeon_index == dungeonIndex &&
                          dungeon->GetPhase() == CDungeon::kFloorPlay;
            });
            if (playing) {
                return true;
            }
        }
        return false;
    }

    // The route question's answer, read once the resting player has decided its turn.
    bool EnterFirstDungeon() {
        driver_->OnGameThread([this](CGameManager& game) {
            game.GetProgress().head.dungeon_index = kFirstDungeon;
            game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::NextDungeon);
            resting_.Hold(*game.GetVirtualKeys());
        });
        if (!PlaysFloor(kFirstDungeon)) {
            return false;
        }
        // The floor's beginning ignores the held buttons until they are let go. The player outlasts
        // the measures: a fall would end the floor.
        driver_->OnGameThread([this](CGameManager& game) {
            resting_.Hold(*game.GetVirtualKeys());
            ActorStatus& player = static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer())->GetStatus();
            player.maxHitPoints = kPlayerHitPoints;
            player.hitPoints = kPlayerHitPoints;
        });
        return true;
    }

    // Three partners beside the player and enemies of the floor's first kind up to thirty.
    void FillFloor(CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        const auto& player = *static_cast<const CActor*>(map.GetPlayer());
        for (const int type : kPartnerTypes) {
            TaPoint cell;
            if (map.FindFreeCellAround(cell, player, 3, player.GetCellPosition(), false)) {
                if (IGameObj* partner = map.CreateActor(0, type, eActorCategory::Friend, 5, cell, 0)) {
                    map.AddPartyMember(partner);
                }
            }
        }
        int enemies = 0;
        const ActorStatus* kind = nullptr;
        for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
            const ActorStatus& status = static_cast<const CActor*>(object)->GetStatus();
            if (status.category == eActorCategory::Enemy) {
                ++enemies;
                kind = &status;
            }
        }
        for (int tries = 0; kind != nullptr && enemies < kEnemies && tries < 4 * kEnemies; ++tries) {
            enemies += map.CreateActor(kind->rank, kind->type, eActorCategory::Enemy, kind->level, {-1, -1},
                                       0) != nullptr;
        }
        resting_.Hold(*game.GetVirtualKeys());
    }

    void Measure(const char* name) {
        if (!driver_->RunUntilFrame(driver_->FramesRun() + kSettleFrames)) {
            Fail("the floor stopped playing");
        }
        driver_->OnGameThread([this, name](CGameManager& game) {
            StageRecord stage;
            stage.name = name;
            stage.actors = game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor).Count();
            stages_.push_back(std::move(stage));
            measuring_ = true;
            turn_ = -1;
        });
        if (!driver_->RunUntilFrame(driver_->FramesRun() + kMeasuredFrames)) {
            Fail("the floor stopped playing while measured");
        }
        driver_->OnGameThread([this](CGameManager& game) {
            measuring_ = false;
            MeasureTurnWork(*game.GetDungeon()->GetTurnManager(), stages_.back());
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

// One sample per repetition, in the order they were taken.
void RegisterSamples(const std::string& name, const std::vector<double>& samples) {
    if (samples.empty()) {
        std::fprintf(stderr, "%s: nothing measured\n", name.c_str());
        return;
    }
    auto next = std::make_shared<std::size_t>(0);
    benchmark::RegisterBenchmark(name.c_str(),
                                 [samples, next](benchmark::State& state) {
                                     for (auto _ : state) {
                                         state.SetIterationTime(samples[*next % samples.size()]);
                                     }
                                     ++*next;
                                 })
        ->Iterations(1)
        ->Repetitions(static_cast<int>(samples.size()))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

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
        std::printf("%s: %d actors, %zu frames, %zu turns in play, %zu turns stepped\n", stage.name.c_str(),
                    stage.actors, stage.frameSeconds.size(), stage.turnSeconds.size(),
                    stage.turnWorkSeconds.size());
        RegisterSamples("Frame/" + stage.name, stage.frameSeconds);
        RegisterSamples("Turn/" + stage.name, stage.turnWorkSeconds);
        RegisterSamples("TurnFrames/" + stage.name, stage.turnSeconds);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
