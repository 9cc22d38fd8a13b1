#pragma once
// The game library's statistics page: every route record added up ("総合データ") or one route's
// record, stepped with left and right (wrapping through the total), as twelve figures. Buttons 9
// and 11 switch to the chart and to the character library.

#include <functional>
#include <string>
#include <vector>

#include "persist/GameData.h"
#include "ui/config/GameLibraryWindow.h"
#include "ui/config/LibraryStatistics.h"
#include "ui/menu/MenuScreen.h"

class LibraryInfoPage final : public LibraryPage {
public:
    // The progress record outlives the page; `fullName` names the actor type of a route.
    LibraryInfoPage(IMenuScreen& screen, const GameData& progress, std::function<std::string(int)> fullName)
        : screen_(screen), progress_(progress), fullName_(std::move(fullName)) {}

    // The shown figures taken again from the progress record.
    void Tick(float dt) override;
    int Update(float dt) override;
    void Draw(float alpha) override;
    void Enter() override { Select(-1); }

    // -1 the total, else a route record's index.
    int GetSelection() const { return selection_; }
    const std::string& GetHeading() const { return heading_; }
    const LibraryStatistics& GetShown() const { return shown_; }
    // The twelve figures' texts, in the page's order.
    std::vector<std::string> FigureTexts() const;

private:
    void Step(int direction);
    void Select(int selection);

    IMenuScreen& screen_;
    const GameData& progress_;
    std::function<std::string(int)> fullName_;
    int selection_ = -1;
    std::string heading_ = "総合データ";
    LibraryStatistics shown_;
};
