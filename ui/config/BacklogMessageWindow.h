#pragma once
// The configuration menu's first tab: the message log's backlog, nine rows at a time, scrolled by
// one row (up, down) or a page (left, right) with a scroll bar beside it.

#include <cstdint>

#include "ui/config/ConfigServices.h"
#include "ui/menu/MenuWindow.h"

class BacklogMessageWindow final : public MenuWindow {
public:
    static constexpr int kPageRows = 9;

    BacklogMessageWindow(IMenuScreen& screen, IConfigServices& services)
        : MenuWindow(screen), services_(services) {}

    // The newest page, its rows counted.
    void Open() override;
    void Close() override;
    int Update(float dt) override;
    void Draw() override;

    // Rows back from the newest one, 0 ... count - 9.
    int GetOffset() const { return offset_; }
    int GetRowCount() const { return rowCount_; }

private:
    void Scroll(int rows);
    void DrawScrollBar();

    IConfigServices& services_;
    int offset_ = 0;
    int rowCount_ = 0;
};
