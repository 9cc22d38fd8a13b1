#pragma once
// The game library's record chart: one bar per library character, of its highest level, its times
// used or its defeats (left and right change the figure), against a scale that fits the largest
// bar (up and down step through the figure's scales), each over its character's small portrait. The
// bars grow over a second from each entry and each change of figure. Buttons 9 and 11 switch to the character
// library and the statistics.

#include "ui/config/GameLibraryWindow.h"
#include "ui/library/LibraryList.h"
#include "ui/menu/MenuScreen.h"

class LibraryChartPage final : public LibraryPage {
public:
    enum Mode { kMaxLevel = 0, kTimesUsed = 1, kDefeats = 2 };
    static constexpr int kModeCount = 3;
    static constexpr int kScaleCount = 3;
    // The scale maxima of each figure, -1 for none.
    static constexpr int kThresholds[kModeCount][kScaleCount] = {
        {99, -1, -1}, {100, 500, 999}, {1000, 5000, 9999}};

    // The list outlives the page.
    LibraryChartPage(IMenuScreen& screen, const LibraryList& list) : screen_(screen), list_(list) {}

    void Enter() override;
    void Tick(float dt) override;
    int Update(float dt) override;
    void Draw(float alpha) override;

    int GetMode() const { return mode_; }
    int GetScale() const { return scale_; }
    // The first scale of the mode that holds every row's value, else its last one.
    int FitScale() const;

private:
    int RowValue(const LibraryRow& row) const;
    void StepScale(int direction);
    void DrawBars(float alpha) const;
    void DrawThresholds(float alpha) const;
    // Under each bar its character's portrait, the placeholder for one not met.
    void DrawIcons(float alpha) const;

    IMenuScreen& screen_;
    const LibraryList& list_;
    int mode_ = kMaxLevel;
    int scale_ = 0;
    int shownRows_ = 0;
    float growth_ = 0;
};
