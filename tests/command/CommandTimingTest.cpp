// The rules every command keeps: its clock, its time, its null target and its blocking class.

#include <functional>
#include <memory>

#include "command/AnimCommand.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/DimnessCommand.h"
#include "command/EffectCommands.h"
#include "command/LungeCommands.h"
#include "command/MessageCommands.h"
#include "command/PlacementCommands.h"
#include "command/ShakeCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "tests/command/CommandTestSupport.h"

namespace {

using Factory = std::function<ICommand*(IGameObj* target, float time)>;

// One row of the table below: a name for the test report and a factory for the command. The
// factory returns a new object that the caller owns, and takes target and time so that the same
// row serves the null-target test too.
struct TimedCase {
    const char* name;
    Factory make;
};

// Commands that act once at their time (or reach their end there).
const TimedCase kTimedCases[] = {
    {"visibility", [](IGameObj* t, float time) { return new CCmdSetVisibility(t, false, time); }},
    {"anim", [](IGameObj* t, float time) { return new CCmdPlayAnim(t, 3, false, time); }},
    {"attack", [](IGameObj* t, float time) { return new CCmdAttackAnim(t, false, time, 8); }},
    {"damage", [](IGameObj* t, float time) { return new CCmdDamageAnim(t, false, time); }},
    {"idle", [](IGameObj* t, float time) { return new CCmdIdleAnim(t, time, false); }},
    {"one-shot", [](IGameObj* t, float time) { return new CCmdPlayOneShotEffect(t, time); }},
    {"direction", [](IGameObj* t, float time) { return new CCmdSetDirection(t, 2, time); }},
    {"location", [](IGameObj* t, float time) { return new CCmdSetLocation(t, nullptr, 1, 2, time); }},
    {"scaling", [](IGameObj* t, float time) { return new CCmdSetScaling(t, 2, 2, time); }},
    {"rotation", [](IGameObj* t, float time) { return new CCmdSetRotation(t, 1, time); }},
    {"move",
     [](IGameObj* t, float time) {
         // The range starts at 0 and ends at the tested time. The last argument is the easing
         // kind, so unlike in the other ranged rows the end time is not last.
         return new CCmdMoveLocation(t, {0, 0}, {1, 1}, 0, time, 0);
     }},
    {"alpha", [](IGameObj* t, float time) { return new CCmdSetAlpha(t, 0, 255, 0, time); }},
    {"arc",
     [](IGameObj* t, float time) {
         return new CCmdParabolicMove(t, {0, 0}, {1, 1}, 5, 0, time);
     }},
    {"shake",
     [](IGameObj* t, float time) {
         return new CCmdShake(t, {1, 1}, {1, 1}, {0, 0}, 0, time);
     }},
    {"sight",
     [](IGameObj* t, float time) {
         return new CCmdDimnessUpdate(t, {0, 0}, {2, 0}, 0, time);
     }},
};

class TimedCommandTest : public CommandTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedCommandTest, ActsInTheFirstUpdateWhoseClockReachesItsTime) {
    // With steps of 0.25 s the clock reads 0.25 and then 0.5, so the second update acts. A time of
    // 0 is already reached by the first.
    std::unique_ptr<ICommand> atHalf(GetParam().make(&actor, 0.5f));
    EXPECT_EQ(UpdatesUntilFinished(*atHalf, 0.25f), 2);
    std::unique_ptr<ICommand> atZero(GetParam().make(&actor, 0));
    EXPECT_EQ(UpdatesUntilFinished(*atZero, 0.25f), 1);
}

TEST_P(TimedCommandTest, ANullTargetFinishesAtOnceWithoutEffect) {
    std::unique_ptr<ICommand> command(GetParam().make(nullptr, 0.5f));
    // One update brings the clock to 0.25, short of the 0.5 s the command was made for. A missing
    // target ends the command early instead of making its list wait out the time.
    EXPECT_EQ(UpdatesUntilFinished(*command, 0.25f), 1);
    EXPECT_TRUE(effects.removed.empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, TimedCommandTest, ::testing::ValuesIn(kTimedCases), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest allows no hyphen in the name of a parameterised test, so "one-shot" becomes
    // "oneshot". Names must stay unique after this.
    std::erase(name, '-');
    return name;
});

TEST_F(CommandTest, OnlyTheSevenBlockingClassesAnswerTheirFlag) {
    // The loop below never updates the commands, so the camera shake can be built without a
    // camera.
    CDungeonCamera* noCamera = nullptr;
    const std::unique_ptr<ICommand> blocking[] = {
        std::make_unique<CCmdWait>(true, 0),
        std::make_unique<CCmdPlayAnim>(&actor, 0, true, 0),
        std::make_unique<CCmdAttackAnim>(&actor, true, 0, 0),
        std::make_unique<CCmdDamageAnim>(&actor, true, 0),
        std::make_unique<CCmdPlayEffect>(&effect, nullptr, true, 0, 1),
        std::make_unique<CCmdShakeCamera>(noCamera, 40, 0.4f, 4, 0, true),
        std::make_unique<CCmdSystemVoice>(&actor, 0, 0, false, true),
    };
    for (const auto& command : blocking) {
        // The commands are held as plain ICommand pointers, so a failure prints the type number to
        // tell which one answered wrongly.
        EXPECT_TRUE(command->IsBlocking()) << command->GetType();
    }
    EXPECT_FALSE(CCmdWait(false, 0).IsBlocking());
    EXPECT_FALSE(CCmdPlayAnim(&actor, 0, false, 0).IsBlocking());
    // The flag of a log message chooses the backlog and is not a wait flag, and the rush takes no
    // flag at all.
    EXPECT_FALSE(CCmdLogMessage("a", 0, false).IsBlocking());
    EXPECT_FALSE(CCmdRushMove(&actor, 0).IsBlocking());
}

// A wait counts down instead of up. Each update subtracts dt, and the wait ends once no more than
// one dt is left: 1 becomes 0.75, 0.5, then 0.25, which ends it in the third update. A clock
// counting up to 1 would need a fourth.
TEST_F(CommandTest, AWaitEndsOneUpdateBeforeItsClockWouldAndAZeroWaitAtOnce) {
    CCmdWait wait(true, 1.0f);
    EXPECT_EQ(UpdatesUntilFinished(wait, 0.25f), 3);  // 0.75 left after one, 0.25 after three
    CCmdWait zero(true, 0);
    EXPECT_EQ(UpdatesUntilFinished(zero, 0.25f), 1);
}

}  // namespace
