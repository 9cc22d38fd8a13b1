// Turns and frames of a full floor: the first floor of dungeon 1 played in the whole game, booted
// headless through the tests' play driver, with the player resting turn after turn (attack and dash
// held, kept standing and fed, the floor's time limit lifted: support/FullFloor.h) while everyone
// else acts under their controllers: first as the floor was populated, then with three partners
// joined and enemies added up to thirty (34 actors on the 60 × 40 floor), then with
// those enemies turned into the roster's characters, who decide with their skills and rules of their
// own (summons, winds, auras, freezing, arrows, landforms, the two bosses), then into Pimmets and
// Hoskels, who call more of their kind, then back as they were and with enemies up to 99 (103
// actors). The crowds of 34 and of 103 are kept standing (support/KeptCrowd.h): their fallen are
// replaced between frames and between stepped turns. Each stage's actors at its start and end and its longest
// stepped turn are printed.
//
// "Frame/..." is the game thread's processor time of one frame from its start to the frame timer's
// wait: input, the scenes' update (the turns, the actors, the camera) and the drawing queued and
// sorted. "Turn/..." is the turn's own work: the turn manager stepped frame by frame (at 60 frames
// a second) on the game thread between two frames, from one move of the turn counter to the next:
// the decisions, the moves and their presentation, sight, the fights resolved, without the frames'
// drawing and per-frame upkeep, which "Frame/..." measures. "TurnWithUpkeep/..." steps the turns
// within the floor scene's whole update of a frame instead (the floor's presentations, the actors'
// clips, every object's update, the textures of actors joining), which some of the roster's
// presentations advance with. "TurnFrames/..." is the summed time of
// the whole frames one turn took in play, from the frame the turn counter moved to the frame it
// moved again: a turn presented over many frames counts each frame's drawing and upkeep too. One
// repetition per frame or turn; the floor as populated is each measure's peer, and the plain crowd of
// 34 the turned crowds'.
//
// Run with SDL_VIDEODRIVER=offscreen where there is no display, e.g.
//     build/default/bench/bench_turns --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/Dungeon.h"
#include "dungeon/turn/TurnManager.h"
#include "platform/Clock.h"
#include "support/BenchGameDirectory.h"
#include "support/FullFloor.h"
#include "support/KeptCrowd.h"
#include "support/PlayDriver.h"
#include "support/RaisedEnemyCap.h"
#include "support/RestingPlayer.h"
#include "support/Samples.h"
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
// A kept crowd's fallen are replaced after this many frames.
constexpr std::uint32_t kReplenishFrames = 10;
// How a stage's turns are stepped besides its frames.
constexpr int kTurnsAlone = 1;
constexpr int kTurnsWithUpkeep = 2;

// What one stage of the run measured: the frames' times and the turns' summed times.
struct StageRecord {
    std::string name;
    int actors = 0;
    int actorsAtEnd = 0;
    // Of them with hit points above 0 (the fallen partners stay on the floor).
    int standing = 0;
    int standingAtEnd = 0;
    // The fewest and the most standing at the checks every kReplenishFrames frames, before the fallen
    // are replaced.
    int fewest = 0;
    int most = 0;
    int added = 0;
    std::vector<double> frameSeconds;
    std::vector<double> turnSeconds;
    std::vector<double> turnWorkSeconds;
    std::vector<double> turnUpkeptSeconds;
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
        Measure("AsPopulated", kTurnsAlone);
        driver_->OnGameThread([this](CGameManager& game) {
            bench::FillFloor(game, resting_);
            crowd_.emplace(game);
        });
        Measure("34Actors", kTurnsAlone | kTurnsWithUpkeep);
        MeasureTurnedCrowd("34ActorsOfTheRoster", bench::kRosterTypes, std::nullopt);
        // Sturdy callers, and room for those they call.
        MeasureTurnedCrowd("34ActorsCallingTheirKind", bench::kCallerTypes, kCrowdEnemies);
        driver_->OnGameThread([this](CGameManager& game) {
            bench::AddEnemiesUpTo(game, kCrowdEnemies);
            crowd_.emplace(game);
            resting_.Hold(*game.GetVirtualKeys());
        });
        Measure("103Actors", kTurnsAlone);
        crowd_.reset();
        driver_.reset();
    }

    const std::vector<StageRecord>& Stages() const { return stages_; }

private:
    [[noreturn]] void Fail(const char* what) {
        std::fprintf(stderr, "%s: %s\n", stages_.empty() ? "the start" : stages_.back().name.c_str(), what);
        std::exit(1);
    }

    // Names the turn and the phase it stopped in.
    [[noreturn]] void FailTurn(CGameManager& game) {
        const TurnManager& turns = *game.GetDungeon()->GetTurnManager();
        const char* how =
            game.GetDungeon()->GetGameFlags() != 0 ? "the floor ended during a turn" : "a turn did not end";
        char what[96];
        std::snprintf(what, sizeof what, "%s (turn %d, phase %d)", how, turns.GetTurnCount(),
                      turns.GetPhase());
        Fail(what);
    }

    // The crowd's enemies turned into the types and measured, then turned back; where `enemyCap` is
    // given they are sturdy and the floor's enemy maximum is raised to it meanwhile (a caller is
    // refused at the maximum, and one reaching the party otherwise falls before it calls). Some of
    // their presentations advance only with a frame's update (an effect played until its clip ends, a
    // summoned actor's picture decoded), so their turns are stepped with it.
    void MeasureTurnedCrowd(const char* name, const std::vector<int>& types, std::optional<int> enemyCap) {
        std::optional<bench::RaisedEnemyCap> cap;
        OnGameThread([this, &types, &cap, enemyCap](CGameManager& game) {
            crowd_->TurnInto(game, types, enemyCap.has_value());
            if (enemyCap) {
                cap.emplace(game, *enemyCap);
            }
        });
        Measure(name, kTurnsWithUpkeep);
        OnGameThread([this, &cap](CGameManager& game) {
            if (cap) {
                cap->Restore();
            }
            crowd_->TurnBack(game);
        });
    }

    // The frames in play, then the turns stepped as asked (kTurnsAlone, kTurnsWithUpkeep). A kept
    // crowd has its fallen replaced after every kReplenishFrames frames and every stepped turn,
    // outside the measures.
    void Measure(const char* name, int turnSteps) {
        if (!driver_->RunUntilFrame(driver_->FramesRun() + kSettleFrames)) {
            Fail("the floor stopped playing");
        }
        OnGameThread([this, name](CGameManager& game) {
            stages_.emplace_back().name = name;
            Replenish(game);
            stages_.back().actors = bench::ActorCount(game);
            stages_.back().standing = bench::KeptCrowd::Standing(game);
            stages_.back().fewest = stages_.back().most = stages_.back().standing;
            measuring_ = true;
            turn_ = -1;
        });
        for (std::uint32_t frames = 0; frames < kMeasuredFrames; frames += kReplenishFrames) {
            if (!driver_->RunUntilFrame(driver_->FramesRun() + kReplenishFrames)) {
                Fail("the floor stopped playing while measured");
            }
            OnGameThread([this](CGameManager& game) {
                if (game.GetDungeon()->GetGameFlags() != 0 ||
                    game.GetDungeon()->GetPhase() != CDungeon::kFloorPlay) {
                    Fail("the floor ended while measured");
                }
                StageRecord& stage = stages_.back();
                const int standing = bench::KeptCrowd::Standing(game);
                stage.fewest = std::min(stage.fewest, standing);
                stage.most = std::max(stage.most, standing);
                Replenish(game);
            });
        }
        OnGameThread([this, turnSteps](CGameManager& game) {
            measuring_ = false;
            StageRecord& stage = stages_.back();
            if ((turnSteps & kTurnsAlone) != 0) {
                stage.turnWorkSeconds = MeasureTurnWork(game, false);
            }
            if ((turnSteps & kTurnsWithUpkeep) != 0) {
                stage.turnUpkeptSeconds = MeasureTurnWork(game, true);
            }
            stage.actorsAtEnd = bench::ActorCount(game);
            stage.standingAtEnd = bench::KeptCrowd::Standing(game);
        });
    }

    // Runs the call between two frames; the time it takes is not the next frame's.
    void OnGameThread(const std::function<void(CGameManager&)>& call) {
        driver_->OnGameThread([this, &call](CGameManager& game) {
            call(game);
            frameStart_ = platform::ReadThreadCpuTime();
        });
    }

    // The kept crowd's fallen replaced, the number added counted in the stage being measured.
    void Replenish(CGameManager& game) {
        if (crowd_) {
            stages_.back().added += crowd_->Replenish(game);
        }
    }

    // Game thread, between two frames: the turn manager stepped (within the floor scene's whole
    // update where asked) until its counter has moved kMeasuredTurns + 1 times; the first
    // turn is cut and not counted.
    std::vector<double> MeasureTurnWork(CGameManager& game, bool withUpkeep) {
        // The driver's rasterizing of the last frame is finished first: on a software renderer its
        // threads would otherwise share the processor and its caches with the turns measured.
        game.GetGraphics()->GetDevice()->Finish();
        std::vector<double> seconds;
        if (!StepToNextTurn(game, withUpkeep)) {
            FailTurn(game);
        }
        for (int turn = 0; turn < kMeasuredTurns; ++turn) {
            const std::uint64_t start = platform::ReadThreadCpuTime();
            if (!StepToNextTurn(game, withUpkeep)) {
                FailTurn(game);
            }
            seconds.push_back(static_cast<double>(platform::ReadThreadCpuTime() - start) * 1e-9);
            Replenish(game);
        }
        return seconds;
    }

    // False when the floor ended or the counter did not move. With the upkeep, each step is the
    // floor scene's whole update of a frame (the turns, the floor's presentations, the actors' clips,
    // every object's update, the camera, sight, the textures decoded for actors joining); otherwise
    // the turn manager's step alone.
    static bool StepToNextTurn(CGameManager& game, bool withUpkeep) {
        CDungeon& dungeon = *game.GetDungeon();
        TurnManager& turns = *dungeon.GetTurnManager();
        const int turn = turns.GetTurnCount();
        for (int step = 0; step < kStepsPerTurnAtMost; ++step) {
            if (withUpkeep) {
                dungeon.Update(kFrameSeconds);
            } else if (turns.Step(kFrameSeconds) >= 0) {
                return false;
            }
            if (dungeon.GetGameFlags() != 0 || dungeon.GetPhase() != CDungeon::kFloorPlay) {
                return false;
            }
            bench::KeepPlayerStanding(game);
            if (turns.GetTurnCount() != turn) {
                return true;
            }
        }
        return false;
    }

    // Game thread.
    void Watch(CGameManager::FramePoint point) {
        if (point != CGameManager::FramePoint::Updated) {
            if (CGameManager* game = Talos::System::singleton<CGameManager>::PeekInstance();
                game != nullptr && game->GetDungeon() != nullptr && game->GetDungeon()->GetMap() != nullptr) {
                bench::KeepPlayerStanding(*game);
            }
            frameStart_ = platform::ReadThreadCpuTime();
            return;
        }
        const std::uint64_t now = platform::ReadThreadCpuTime();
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

    BenchGameDirectory gameDir_;
    // Made before the driver, it outlives the game.
    RestingPlayer resting_;
    std::optional<bench::KeptCrowd> crowd_;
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
        std::printf(
            "%s: %d actors (%d standing) at the start, %d (%d) at the end, %d to %d standing in play, "
            "%d added; %zu frames, %zu turns in play, %zu turns stepped (the longest %.3f ms), %zu "
            "stepped with the upkeep\n",
            stage.name.c_str(), stage.actors, stage.standing, stage.actorsAtEnd, stage.standingAtEnd,
            stage.fewest, stage.most, stage.added, stage.frameSeconds.size(), stage.turnSeconds.size(),
            stage.turnWorkSeconds.size(), longest * 1e3, stage.turnUpkeptSeconds.size());
        bench::RegisterSamples("Frame/" + stage.name, stage.frameSeconds);
        if (!stage.turnWorkSeconds.empty()) {
            bench::RegisterSamples("Turn/" + stage.name, stage.turnWorkSeconds);
        }
        if (!stage.turnUpkeptSeconds.empty()) {
            bench::RegisterSamples("TurnWithUpkeep/" + stage.name, stage.turnUpkeptSeconds);
        }
        bench::RegisterSamples("TurnFrames/" + stage.name, stage.turnSeconds);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
