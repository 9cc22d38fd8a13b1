#pragma once
// The route ranking (menu 6): the ten best results of a route five to a page, with the player's
// icon, the time and the score. Decide opens the result under the cursor on the result screen,
// which comes back here to the same place; cancel returns to the route's challenge screen when it
// came from there and otherwise leaves the menus.

#include "ui/flow/RankingRun.h"
#include "ui/flow/ResultSummaryMenu.h"
#include "ui/hud/HeadupDisplay.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"

class RouteRankingMenu final : public Menu {
public:
    static constexpr int kType = 6;
    static constexpr int kPageSize = 5;

    RouteRankingMenu(IMenuScreen& screen, const IRankingRun& run, MenuManager& manager, HeadupDisplay& panel)
        : screen_(screen), run_(run), manager_(manager), panel_(panel) {}

    int GetType() const override { return kType; }
    void Draw() override;
    // The argument is the dungeon of the route; coming back from the result screen keeps the page and
    // the cursor.
    void Open(int argument) override;
    void Close() override;
    // -1 stay, 19 the result screen, 7 the challenge screen, 31 leave the menus.
    int Update(float dt) override;

    int GetCursor() const { return cursor_; }
    int GetPage() const { return page_; }
    int GetFilled() const { return filled_; }
    // Steps the cursor by d places (wrapping within the ten) to the next filled place; a step that
    // enters a page with records turns into steps back, so it lands on that page's last record.
    void MoveCursor(int d);

private:
    void DrawPlace(int place, float y, float alpha) const;
    void DrawGuideAndPages(float alpha) const;

    IMenuScreen& screen_;
    const IRankingRun& run_;
    MenuManager& manager_;
    HeadupDisplay& panel_;
    int dungeon_ = -1;
    int page_ = 0;
    int cursor_ = 0;
    int filled_ = 0;
    bool fromChallenge_ = false;
};
