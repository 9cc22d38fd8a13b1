#pragma once
// A result screen's run whose fade, jingles, retry and picture the test reads and sets.

#include <memory>
#include <vector>

#include "support/FakeDrawing.h"

#include "ui/flow/ResultSummaryMenu.h"

class FakeResultRun : public IResultRun {
public:
    bool IsFadeCovered() const override { return covered; }
    bool IsFadeAtRest() const override { return true; }
    void UncoverScreen(float) override {
        covered = false;
        ++uncovers;
    }
    void CoverScreen(float) override { covered = true; }
    int PlayJingle(int id) override {
        jingles.push_back(id);
        return 7;
    }
    void StopJingle(int source) override { stopped.push_back(source); }
    bool CanRetry() const override { return canRetry; }
    void RetryDungeon() override { ++retries; }
    void SetStatusPanelHidden(bool hidden) override { panelHidden = hidden; }
    const char* GetActorName(int) const override { return "name"; }
    // Every entry asked for; the picture (a screen's picture padded to a power of two, as the game
    // uploads it) is held from an entry on until −1.
    void SetResultPicture(int entry) override {
        pictureEntries.push_back(entry);
        picture = entry >= 0 ? std::make_shared<FakeTexture>("picture", 2048, 1024) : nullptr;
    }
    Talos::Graphics::TextureRef TryGetResultPicture() const override { return picture; }

    bool covered = true;
    int uncovers = 0;
    std::vector<int> jingles;
    std::vector<int> stopped;
    bool canRetry = true;
    int retries = 0;
    bool panelHidden = false;
    std::vector<int> pictureEntries;
    Talos::Graphics::TextureRef picture;
};
