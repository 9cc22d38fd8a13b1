#pragma once
// The tests' battle floor opened outside a test run, for benchmarks that declare something on it and
// play its presentation frame by frame to the end: the command list, the frame loop and the peer
// every such measure sits beside, a presentation of a single log line.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "map/GameObjManager.h"
#include "support/BattleFixtures.h"

namespace bench {

class PresentationFloor : public BattleTest {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr int kMostFrames = 600;

    PresentationFloor() {
        setenv("FESTA_GAME_DIR", FESTA_BENCH_GAME_DIR, 0);
        SetUp();
    }
    ~PresentationFloor() override { TearDown(); }
    void TestBody() override {}

    // A single log line presented; the frames it took.
    int OneLine() {
        commands.Clear();
        commands.Append(new CCmdLogMessage("line", 0, false));
        return Play();
    }

protected:
    // Plays the command list to its end (or for kMostFrames) and destroys what it removed; the
    // frames it took.
    int Play() {
        commands.Arm();
        int frames = 0;
        while (!commands.IsFinished() && frames < kMostFrames) {
            commands.Update(kFrame);
            ++frames;
        }
        objects->FlushGraveyard(nullptr);
        return frames;
    }

    CCommandController commands;
};

// Runs `run` on a floor of its own once an iteration; the frames its last run took are counted
// beside the time.
template <typename Floor, typename Run>
void MeasureFrames(benchmark::State& state, Run run) {
    Floor floor;
    int frames = 0;
    for (auto _ : state) {
        frames = run(floor);
    }
    state.counters["frames"] = frames;
}

}  // namespace bench
