/*
 * Answers a result menu from public fields, with the fade reduced to one flag that covering and
 * uncovering flip at once, whatever duration is passed.
 */
#pragma once
// A result screen's run whose fade, jingles and retry the test reads and sets.

#include <vector>

#include "ui/flow/ResultSummaryMenu.h"

class FakeResultRun : public IResultRun {
public:
    bool IsFadeCovered() const override { return covered; }
    // A fade is complete as soon as it is requested, so none is ever in motion.
    bool IsFadeAtRest() const override { return true; }
    void UncoverScreen(float) override {
        covered = false;
        ++uncovers;
    }
    void CoverScreen(float) override { covered = true; }
    int PlayJingle(int id) override {
        jingles.push_back(id);
        // Each jingle returns the same handle, so stopping one by its returned handle adds 7 to
        // stopped.
        return 7;
    }
    void StopJingle(int source) override { stopped.push_back(source); }
    bool CanRetry() const override { return canRetry; }
    void RetryDungeon() override { ++retries; }
    void SetStatusPanelHidden(bool hidden) override { panelHidden = hidden; }
    const char* GetActorName(int) const override { return "name"; }

    bool covered = true;
    int uncovers = 0;
    std::vector<int> jingles;
    std::vector<int> stopped;
    bool canRetry = true;
    int retries = 0;
    bool panelHidden = false;
};
