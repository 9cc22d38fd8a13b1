#include "command/CommandController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/WaitCommands.h"
#include "support/CommandFakes.h"

namespace {

using Log = std::vector<std::string>;

class CommandControllerTest : public ::testing::Test {
protected:
    RecordingCommand* Add(const std::string& name, int frames, bool blocking = false) {
        auto* command = new RecordingCommand(log, name, frames, blocking);
        controller.Append(command);
        return command;
    }
    // Runs one frame and answers what it logged.
    Log Frame(float dt = 1.0f / 60) {
        log.clear();
        controller.Update(dt);
        return log;
    }

    Log log;
    CCommandController controller;
};

TEST_F(CommandControllerTest, ALongNonBlockingCommandKeepsItsGroupOpenPastAZeroWait) {
    Add("effect", 3);
    controller.Append(new CCmdWait(true, 0));
    Add("line", 1);
    controller.Arm();

    EXPECT_EQ(Frame(), (Log{"effect:start", "effect:update"}));
    EXPECT_EQ(Frame(), (Log{"effect:update"}));
    // The effect ends; the next group starts and gets its first update in the same frame.
    EXPECT_EQ(Frame(), (Log{"effect:update", "effect:finish", "line:start", "line:update", "line:finish"}));
    EXPECT_TRUE(controller.IsFinished());
}

TEST_F(CommandControllerTest, NonBlockingCommandsStartTogetherAndTheListEndsWithTheLongest) {
    controller.Append(new CCmdWait(false, 0.5f));
    Add("sound", 1);
    controller.Arm();
    EXPECT_EQ(Frame(0.125f), (Log{"sound:start", "sound:update", "sound:finish"}));
    Frame(0.125f);
    EXPECT_EQ(controller.GetState(), CCommandController::Running);
    Frame(0.125f);  // the wait has counted down to 0.125, which this dt reaches
    EXPECT_TRUE(controller.IsFinished());
}

TEST_F(CommandControllerTest, ChainedZeroBarriersAdvanceAtMostOneGroupPerFrameAfterTheFirst) {
    for (const char* name : {"a", "b", "c"}) {
        Add(name, 1, true);
    }
    controller.Arm();
    EXPECT_EQ(Frame(), (Log{"a:start", "a:update", "a:finish", "b:start", "b:update", "b:finish"}));
    EXPECT_EQ(controller.GetState(), CCommandController::Running);
    EXPECT_EQ(Frame(), (Log{"c:start", "c:update", "c:finish"}));
    EXPECT_TRUE(controller.IsFinished());
}

TEST_F(CommandControllerTest, IdleOrEmptyListsFinishAndStayFinished) {
    EXPECT_TRUE(controller.IsFinished());
    Add("never", 1);
    EXPECT_TRUE(Frame().empty());  // not armed: nothing runs

    controller.Clear();
    controller.Arm();
    EXPECT_EQ(controller.GetState(), CCommandController::Armed);
    Frame();
    EXPECT_TRUE(controller.IsFinished());
}

TEST_F(CommandControllerTest, ArmingARunningListDoesNotRewindItAndAFinishedOneReplays) {
    Add("a", 1, true);
    Add("b", 2);
    controller.Arm();
    Frame();
    controller.Arm();
    EXPECT_EQ(Frame(), (Log{"b:update", "b:finish"}));
    EXPECT_TRUE(controller.IsFinished());
    controller.Arm();  // the commands play again; b has no frames left
    EXPECT_EQ(Frame(), (Log{"a:start", "a:update", "a:finish", "b:start", "b:update", "b:finish"}));
}

// Regression: clearing a list while its commands ran left the running set pointing at deleted
// commands, which the next update then called.
TEST_F(CommandControllerTest, ClearingARunningListDropsItsRunningCommands) {
    Add("long", 10);
    controller.Arm();
    Frame();
    controller.Clear();
    Add("fresh", 1);
    // Only the fresh list plays on: the deleted command is not reached again.
    EXPECT_EQ(Frame(), (Log{"fresh:start", "fresh:update", "fresh:finish"}));
    EXPECT_TRUE(controller.IsFinished());
}

// A command appended while the list plays (as a deferred call does) starts in a later group.
class AppendingCommand : public ICommand {
public:
    AppendingCommand(CCommandController& controller, Log& log) : controller_(controller), log_(log) {}
    int GetType() const override { return CmdCallFunction; }
    bool Update(float) override {
        controller_.Append(new RecordingCommand(log_, "late", 1));
        return true;
    }

private:
    CCommandController& controller_;
    Log& log_;
};

TEST_F(CommandControllerTest, CommandsAppendedWhilePlayingStartInALaterGroup) {
    controller.Append(new AppendingCommand(controller, log));
    Add("same", 2);
    controller.Arm();
    EXPECT_EQ(Frame(), (Log{"same:start", "same:update"}));
    EXPECT_EQ(Frame(), (Log{"same:update", "same:finish", "late:start", "late:update", "late:finish"}));
    EXPECT_TRUE(controller.IsFinished());
}

}  // namespace
