/*
 * Sets the mark before either write, and relies on && to stop after a failed progress save.
 */
#include "dungeon/run/AutoSave.h"

#include "persist/GameData.h"

bool AutoSave(GameData& progress, bool runInProgress, const AutoSaveSteps& steps) {
    progress.SetRunInProgress(runInProgress);
    if (steps.writeProgress() && steps.writeSuspend()) {
        return true;
    }
    steps.reportFailure();
    return false;
}
