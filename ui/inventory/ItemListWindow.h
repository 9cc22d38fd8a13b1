#pragma once
// The cursor over an item list and the window of rows shown around it, as the item menus move
// them, and the numbers of the marked rows.

#include <vector>

class IItemImpl;

struct ItemListWindow {
    static constexpr int kRows = 8;

    int cursor = 0;
    int top = 0;
};

// The cursor on the row (a negative row on the last, one past the end on the first) with the
// window moved to show it; both 0 for an empty list.
ItemListWindow PlaceCursor(ItemListWindow window, int row, int count);
// The window and the cursor moved by a page (step +8 or -8), stopping at the list's ends.
ItemListWindow ScrollWindow(ItemListWindow window, int step, int count);
// Per list row: the row's position among the marked items, -1 when not marked.
std::vector<int> NumberMarks(const std::vector<IItemImpl*>& list, const std::vector<IItemImpl*>& marked);
