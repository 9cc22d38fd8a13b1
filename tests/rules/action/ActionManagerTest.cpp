/*
 * Pushes scripted actions through CActionManager and compares the exact order of the steps they
 * log. An action's Execute runs inside Push, while Begin, Update and Finish come later from the
 * queue's own Update, one frame at a time. The front actions form a batch that moves may join, and
 * parallel actions run beside it. The queue owns what it is given, so destructors log as well, and
 * that is how the tests see when an action is let go.
 */
#include "rules/action/ActionManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/action/Action.h"
#include "support/CommandFakes.h"

namespace {

using Log = std::vector<std::string>;

// What every test action writes into the shared log: "<name>:execute", ":begin", ":update",
// ":finish", ":deleted".
struct Script {
    // Must be set before the action is used, and must outlive it, since the destructor writes here
    // too.
    Log* log = nullptr;
    std::string name;
    int frames = 1;        // updates until finished
    // With false, Push and PushParallel have nothing to show: they delete the action and answer
    // false.
    bool presents = true;  // what Execute answers
    bool joins = false;    // what CanRunWithNext answers
    int type = ActionAttack;
};

class ScriptedAction : public CAction {
public:
    ScriptedAction(IGameObj* actor, Script script) : CAction(actor), script_(std::move(script)) {}
    ~ScriptedAction() override { Write("deleted"); }
    int GetType() const override { return script_.type; }
    bool Execute() override {
        Write("execute");
        return script_.presents;
    }
    void Begin() override {
        Write("begin");
        CAction::Begin();
    }
    bool Update(float) override {
        Write("update");
        // Counts down and answers true on the update that reaches zero: with 2 frames the first
        // update leaves 1 and answers false, the second answers true.
        return --script_.frames <= 0;
    }
    void Finish() override {
        Write("finish");
        CAction::Finish();
    }
    bool CanRunWithNext() const override { return script_.joins; }

private:
    void Write(const char* what) { script_.log->push_back(script_.name + ":" + what); }

    Script script_;
};

// A cell move whose Execute records the path it was given.
class ScriptedMove : public CCellPathAction {
public:
    ScriptedMove(IGameObj* actor, Log& log, std::string name, TaPoint destination, int frames = 1)
        : CCellPathAction(actor), log_(log), name_(std::move(name)), frames_(frames) {
        // The path starts with one point, so a size of 2 in the log means that another move's
        // point was appended.
        GetPath().push_back(destination);
    }
    ~ScriptedMove() override { log_.push_back(name_ + ":deleted"); }
    bool Execute() override {
        // Logs the path's size because a merged move is executed again, and the size tells the two
        // runs apart.
        log_.push_back(name_ + ":execute " + std::to_string(GetPath().size()));
        return true;
    }
    bool Update(float) override {
        log_.push_back(name_ + ":update");
        return --frames_ <= 0;
    }

private:
    Log& log_;
    std::string name_;
    int frames_;
};

class ActionManagerTest : public ::testing::Test {
protected:
    ScriptedAction* Make(const std::string& name, int frames = 1, IGameObj* actor = nullptr) {
        // The raw pointer passes to the queue on Push; a test must not delete it, nor use it after
        // a push that answered false.
        return new ScriptedAction(actor, {&log, name, frames});
    }
    ScriptedMove* Move(IGameObj& actor, const std::string& name, TaPoint to, int frames = 1) {
        return new ScriptedMove(&actor, log, name, to, frames);
    }
    // Runs one frame; what it logged and what Update answered.
    std::pair<Log, bool> Frame() {
        // Clearing first keeps the steps logged by Push out of the frame's result.
        log.clear();
        const bool idle = queue.Update(1.0f / 60);
        return {log, idle};
    }

    // The log and the actors stand before the queue because members are destroyed in reverse
    // order: an action that dies with the queue can still write its last line.
    Log log;
    StageObj a;
    StageObj b;
    CActionManager queue;
};

TEST_F(ActionManagerTest, PushingRunsTheLogicAtOnceAndANothingToPresentPushIsDeleted) {
    EXPECT_TRUE(queue.Push(Make("shown")));
    EXPECT_EQ(log, Log{"shown:execute"});
    log.clear();
    // The fourth value is `presents`. Execute still runs, so the action's effect on the game state
    // is kept even though nothing is queued.
    EXPECT_FALSE(queue.Push(new ScriptedAction(nullptr, {&log, "unseen", 1, false})));
    EXPECT_EQ(log, (Log{"unseen:execute", "unseen:deleted"}));
    EXPECT_EQ(queue.GetQueuedCount(), 1U);
}

TEST_F(ActionManagerTest, ConsecutiveMovesOfOneActorMergeWhileWaiting) {
    EXPECT_TRUE(queue.Push(Move(a, "first", {1, 0})));
    EXPECT_TRUE(queue.Push(Move(a, "second", {2, 0})));
    // The second move never logs an execute of its own: its point goes to the first, which runs
    // again with 2 points, and the emptied move is deleted.
    EXPECT_EQ(log, (Log{"first:execute 1", "first:execute 2", "second:deleted"}));
    EXPECT_EQ(queue.GetQueuedCount(), 1U);

    // Once the move presents, a new move of the actor waits on its own.
    Frame();
    log.clear();
    queue.Push(Move(a, "third", {3, 0}));
    // Moves merge only for the same actor, so a's and b's moves count as two.
    queue.Push(Move(b, "other", {3, 1}));
    EXPECT_EQ(queue.GetQueuedCount(), 2U);
}

TEST_F(ActionManagerTest, MovesJoinTheBatchOfTheActionBeforeThemAndOthersStartTheirOwn) {
    // The attack lasts two frames and the moves one, so the batch outlives its moves.
    queue.Push(Make("attack", 2));
    queue.Push(Move(a, "moveA", {1, 0}));
    queue.Push(Move(b, "moveB", {1, 1}));
    queue.Push(Make("last"));
    auto [first, idle] = Frame();
    // The moves start beside the attack in the same frame. "last" does not, because a scripted
    // action does not join what stands before it. The moves show no begin, as ScriptedMove does
    // not log it.
    EXPECT_EQ(first, (Log{"attack:begin", "attack:update", "moveA:update", "moveB:update"}));
    EXPECT_FALSE(idle);
    // Both moves are already finished but stay in the batch, so the size is still 3.
    EXPECT_EQ(queue.GetBatchSize(), 3U);

    // A move that finished is not updated again; the batch goes when its last action ends.
    auto [second, idle2] = Frame();
    EXPECT_EQ(second,
              (Log{"attack:update", "attack:finish", "attack:deleted", "moveA:deleted", "moveB:deleted"}));
    // The batch is gone, yet "last" is waiting, so the queue is not idle.
    EXPECT_FALSE(idle2);
    auto [third, idle3] = Frame();
    EXPECT_EQ(third, (Log{"last:begin", "last:update", "last:finish", "last:deleted"}));
    EXPECT_TRUE(idle3);
    EXPECT_TRUE(Frame().second);
}

TEST_F(ActionManagerTest, AnActionPushedDuringABatchChangesTheStateNowAndPresentsLater) {
    queue.Push(Make("running", 2));
    Frame();
    log.clear();
    queue.Push(Make("later"));
    EXPECT_EQ(log, Log{"later:execute"});
    EXPECT_TRUE(queue.HasPendingActions());
    // The frame that ends a batch does not begin the next one; "later" starts a frame afterwards.
    EXPECT_EQ(Frame().first, (Log{"running:update", "running:finish", "running:deleted"}));
    EXPECT_EQ(Frame().first, (Log{"later:begin", "later:update", "later:finish", "later:deleted"}));
}

TEST_F(ActionManagerTest, ParallelActionsRunBesideTheBatchesAndKeepTheQueueBusy) {
    EXPECT_TRUE(queue.PushParallel(Make("side", 3)));
    // Unlike Push, PushParallel begins the action at once, without waiting for an Update.
    EXPECT_EQ(log, (Log{"side:execute", "side:begin"}));
    EXPECT_TRUE(queue.HasPendingActions());
    queue.Push(Make("main"));
    auto [first, idle] = Frame();
    // Parallel actions are updated before the batch. "side" has 3 frames: this one leaves 2, the
    // next leaves 1 and the third ends it.
    EXPECT_EQ(first, (Log{"side:update", "main:begin", "main:update", "main:finish", "main:deleted"}));
    EXPECT_FALSE(idle);
    EXPECT_FALSE(Frame().second);  // the queue is empty but the parallel action still runs
    auto [last, idle3] = Frame();
    EXPECT_EQ(last, (Log{"side:update", "side:finish", "side:deleted"}));
    EXPECT_TRUE(idle3);
    EXPECT_FALSE(queue.PushParallel(new ScriptedAction(nullptr, {&log, "none", 1, false})));
    EXPECT_EQ(queue.GetParallelCount(), 0U);
}

// A parallel action's command list, armed when the queue begins it, is not rewound by a second Begin.
class PresentingAction : public CPresentedAction {
public:
    explicit PresentingAction(Log& log) : log_(log) {}
    bool Execute() override {
        // Execute may run more than once, so the list is emptied first; otherwise the commands
        // would be appended twice.
        ClearCommands();
        Append(new RecordingCommand(log_, "step", 1, true));
        Append(new RecordingCommand(log_, "tail", 2));
        return true;
    }
    bool CanRunWithNext() const override { return false; }

private:
    Log& log_;
};

TEST_F(ActionManagerTest, APresentedActionPlaysItsCommandListOnceThroughAnExtraBegin) {
    auto* action = new PresentingAction(log);
    queue.PushParallel(action);
    // This update finishes "step" and gives "tail" the first of its 2 updates. The time is 0, so
    // the commands advance by updates and not by seconds.
    queue.Update(0);
    // Were the list rewound here, "step" would show up in the log again and the next update would
    // not finish the action.
    action->Begin();
    log.clear();
    EXPECT_TRUE(queue.Update(0));
    EXPECT_EQ(log, (Log{"tail:update", "tail:finish"}));
}

TEST_F(ActionManagerTest, RemovingAnActorsActionsSparesTheBatch) {
    // Two frames, so that the action is still presenting when its actor's actions are removed.
    queue.Push(Make("presenting", 2, &a));
    Frame();
    queue.Push(Make("waitingA", 1, &a));
    queue.Push(Make("waitingB", 1, &b));
    log.clear();
    // Only a's waiting action goes, with no finish. The one in the batch belongs to a as well but
    // plays to its end, and b's keeps its place.
    queue.RemoveActorActions(a.GetId());
    EXPECT_EQ(log, Log{"waitingA:deleted"});
    EXPECT_EQ(queue.GetQueuedCount(), 1U);
    EXPECT_EQ(Frame().first, (Log{"presenting:update", "presenting:finish", "presenting:deleted"}));
}

TEST_F(ActionManagerTest, IsLastBatchableTellsWhetherThePlayersActionWasAMove) {
    EXPECT_FALSE(queue.IsLastBatchable());
    queue.Push(Make("attack"));
    EXPECT_FALSE(queue.IsLastBatchable());
    // The latest push decides: the answer turns from false to true although the attack is still
    // ahead in the queue.
    queue.Push(Move(a, "move", {1, 0}));
    EXPECT_TRUE(queue.IsLastBatchable());
}

TEST_F(ActionManagerTest, ClearDeletesEveryActionWherevertItWaits) {
    queue.PushParallel(Make("side", 5));
    queue.Push(Make("batch", 5));
    Frame();
    // Pushed after the frame, this parallel action has not been updated yet, so all four waiting
    // places are filled when Clear runs.
    queue.PushParallel(Make("pending", 5));
    queue.Push(Make("queued"));
    log.clear();
    queue.Clear();
    // Parallel actions go first, then the batch, then the queue. None of them logs a finish, so
    // Clear drops actions without completing them.
    EXPECT_EQ(log, (Log{"side:deleted", "pending:deleted", "batch:deleted", "queued:deleted"}));
    EXPECT_FALSE(queue.HasPendingActions());
    EXPECT_TRUE(queue.Update(0));
}

}  // namespace
