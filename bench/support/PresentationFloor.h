#pragma once
// The tests' battle floor opened outside a test run, for benchmarks that declare something on it and
// play its presentation frame by frame to the end: the command list, the frame loop, a method's shown
// use, and the peer every such measure sits beside, a presentation of a single log line.
#include <benchmark/benchmark.h>

#include "actor/battle/AttackMethod.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "map/GameObjManager.h"
#include "support/BattleFixtures.h"
#include "support/BenchGameDirectory.h"

namespace bench {

class PresentationFloor : public BattleTest {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr int kMostFrames = 600;

    PresentationFloor() { SetUp(); }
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
    // The method used by `user` on `target`, shown, and played to its end (the actions it queued
    // dropped); the frames it took, 0 when it prepared nothing.
    int UseShown(CAttackMethod& method, CActor& user, IGameObj* target) {
        commands.Clear();
        method.Setup(&user, target, &commands);
        if (!method.Prepare()) {
            return 0;
        }
        method.shown = 1;
        method.Execute();
        const int frames = Play();
        queue.Clear();
        return frames;
    }

    CCommandController commands;

    BenchGameDirectory gameDir_;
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
