// Game-thread time of one frame of the action queue presenting 1,000 pushed actions of 10 commands
// each, to the end: one action per batch (actions that start batches of their own), and all of them
// in one batch (moves of 1,000 actors). The peer is the frame of a queue holding a single action.
#include <benchmark/benchmark.h>

#include "command/ClipCommands.h"
#include "command/CommandServices.h"
#include "command/MessageCommands.h"
#include "command/ShakeCommands.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "rules/action/Action.h"
#include "rules/action/ActionManager.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class BenchObj final : public IGameObj {
public:
    int GetObjType() const override { return 0; }
    const char* GetName() const override { return "bench"; }
    void Update(float) override {}
    void Draw(Talos::Graphics::TaRenderer*, const float[2]) override {}
    ObjRect GetBounds(const float position[2]) const override {
        return {position[0], position[1], position[0] + 100, position[1] + 100};
    }
    bool IsMotionFinished() const override { return true; }
    void SetMotion(int) override {}
};

// Ten commands over 0.3 s: slide, scale, turn, fade, tint, shake, a clip, a line for the log and the
// closing barrier.
class BenchAction final : public CPresentedAction {
public:
    BenchAction(IGameObj* actor, bool joins) : CPresentedAction(actor), joins_(joins) {}
    bool Execute() override {
        ClearCommands();
        IGameObj* actor = GetActor();
        Append(new CCmdMoveLocation(actor, {0, 0}, {100, 0}, 0, 0.25f, 1));
        Append(new CCmdScaling(actor, {1, 1}, {1.2f, 1.2f}, 0, 0.1f, 3));
        Append(new CCmdScaling(actor, {1.2f, 1.2f}, {1, 1}, 0.1f, 0.2f, 2));
        Append(new CCmdRotation(actor, 0, 0.5f, 0, 0.2f, 0));
        Append(new CCmdSetAlpha(actor, 255, 128, 0, 0.2f));
        Append(new CCmdSetColor(actor, {1, 1, 1, 1}, {1, 0.5f, 0.5f, 1}, 0, 0.2f));
        Append(new CCmdShake(actor, {4, 4}, {0.1f, 0.1f}, {0, 0}, 0, 0.2f));
        Append(new CCmdPlayAnim(actor, 3, false, 0.05f));
        Append(new CCmdLogMessage("line", 0.1f, false));  // no log installed: the line goes nowhere
        Append(new CCmdWait(true, 0.3f));
        return true;
    }
    bool CanRunWithNext() const override { return joins_; }

private:
    bool joins_;
};

void Fill(CActionManager& queue, std::vector<BenchObj>& actors, bool joins) {
    for (BenchObj& actor : actors) {
        queue.Push(new BenchAction(&actor, joins));
    }
}

// One benchmark iteration is one frame; the queue is filled again (untimed) whenever it runs empty.
void PresentFrames(benchmark::State& state, int count, bool joins) {
    std::vector<BenchObj> actors(static_cast<std::size_t>(count));
    CActionManager queue;
    Fill(queue, actors, joins);
    for (auto _ : state) {
        if (queue.Update(kFrame)) {
            state.PauseTiming();
            Fill(queue, actors, joins);
            state.ResumeTiming();
        }
    }
}

void BM_ThousandActionsOneBatchEach(benchmark::State& state) {
    PresentFrames(state, 1000, false);
}
void BM_ThousandActionsInOneBatch(benchmark::State& state) {
    PresentFrames(state, 1000, true);
}
void BM_SingleAction(benchmark::State& state) {
    PresentFrames(state, 1, false);
}

}  // namespace

BENCHMARK(BM_ThousandActionsOneBatchEach);
BENCHMARK(BM_ThousandActionsInOneBatch);
BENCHMARK(BM_SingleAction);
