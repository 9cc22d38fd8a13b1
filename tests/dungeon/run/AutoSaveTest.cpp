/*
 * Checks the order in which AutoSave marks and writes a game, with three callbacks in place of the
 * progress save, the suspend save and the failure report. The run-in-progress mark is set from the
 * flag before the progress write, the suspend write follows only if that succeeds, and a failed
 * write calls the failure step and makes the result false.
 */
#include "dungeon/run/AutoSave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persist/GameData.h"

namespace {

struct SaveCase {
    bool progressWrites;
    bool suspendWrites;
    std::vector<std::string> steps;
};

TEST(AutoSave, WritesProgressThenSuspendAndAFailedFirstSaveSkipsTheSecond) {
    const SaveCase cases[] = {
        {true, true, {"progress", "suspend"}},
        {false, true, {"progress", "failure"}},
        {true, false, {"progress", "suspend", "failure"}},
    };
    for (const SaveCase& c : cases) {
        GameData progress;
        std::vector<std::string> steps;
        const AutoSaveSteps save{
            [&] {
                steps.push_back("progress");
                EXPECT_TRUE(progress.IsRunInProgress());  // the mark is part of what is saved
                return c.progressWrites;
            },
            [&] {
                steps.push_back("suspend");
                return c.suspendWrites;
            },
            [&] { steps.push_back("failure"); }};
        EXPECT_EQ(AutoSave(progress, true, save), c.progressWrites && c.suspendWrites);
        EXPECT_EQ(steps, c.steps);
    }
}

TEST(AutoSave, SuspendingClearsTheRunInProgressMarkBeforeWriting) {
    GameData progress;
    progress.SetRunInProgress(true);
    // Starts as true so the check also fails if the progress callback is never called.
    bool markedWhenWritten = true;
    AutoSave(progress, false,
             {[&] {
                  markedWhenWritten = progress.IsRunInProgress();
                  return true;
              },
              [] { return true; }, [] {}});
    EXPECT_FALSE(markedWhenWritten);
}

}  // namespace
