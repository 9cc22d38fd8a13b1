#pragma once
// The run's autosave: at every floor begin with the run marked in progress, and on suspending with
// the mark cleared, the progress save first and the suspend save only after it was written.

#include <functional>

class GameData;

struct AutoSaveSteps {
    std::function<bool()> writeProgress;
    std::function<bool()> writeSuspend;
    // Tells the player that a save failed; play goes on.
    std::function<void()> reportFailure;
};

// Sets or clears the progress record's run-in-progress mark, then writes both saves in order; a
// failed progress save skips the suspend save. False, with the failure reported once, when either fails.
bool AutoSave(GameData& progress, bool runInProgress, const AutoSaveSteps& steps);
