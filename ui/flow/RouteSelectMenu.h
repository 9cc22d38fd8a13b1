#pragma once
// The routes one place of the home base sets out on, page by page: each row shows the route's
// name, cleared stamp, difficulty, floor count and partner rule; a choice opens the route's
// challenge screen. The route chosen last is remembered per entry point until the carry-over state
// is reset.

#include "ui/flow/RouteBook.h"
#include "ui/flow/RoutePages.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuScreen.h"

class RouteSelectMenu final : public Menu {
public:
    static constexpr int kType = 5;
    static constexpr int kChallengeMenu = 7;

    RouteSelectMenu(IMenuScreen& screen, IRouteBook& book) : screen_(screen), book_(book) {}

    int GetType() const override { return kType; }
    int GetSelection() const override { return page_; }
    int GetNextArgument() const override { return nextArgument_; }
    void Draw() override;
    // The argument is the entry mask (bits 0 .. 9 are read).
    void Open(int mask) override;
    void Close() override;
    int Update(float dt) override;

    int GetCursor() const { return cursor_; }
    const RoutePages& GetPages() const { return pages_; }

private:
    const RouteEntry* EntryUnderCursor() const;
    void RestoreChoice();
    int ChooseUnderCursor();
    void MoveCursor(int step);
    void DrawRow(const RouteEntry& entry, int row, float alpha);

    IMenuScreen& screen_;
    IRouteBook& book_;
    RoutePages pages_;
    std::uint32_t mask_ = 0;
    int page_ = -1;
    int cursor_ = 0;
    int nextArgument_ = 0;
};
