/*
 * Works out cursor and window positions as plain values, which the caller stores. ScrollWindow
 * finds the target of a page and leaves the final placing to PlaceCursor, so both return a cursor
 * inside the list and inside the eight rows shown.
 */
#include "ui/inventory/ItemListWindow.h"

#include <algorithm>

ItemListWindow PlaceCursor(ItemListWindow window, int row, int count) {
    constexpr int kRows = ItemListWindow::kRows;
    if (count <= 0) {
        return {};
    }
    if (row < 0) {
        row = count - 1;
    } else if (row >= count) {
        row = 0;
    }
    // Compared after the wrap and before the cursor is overwritten: going up from row 0 of 20
    // lands on 19, counts as moving down and gives top 12.
    const bool movingUp = row < window.cursor;
    window.cursor = row;
    if (count <= kRows) {
        window.top = 0;
        return window;
    }
    if (row < window.top || row >= window.top + kRows) {
        window.top = movingUp ? row : row - (kRows - 1);
    }
    // Pulls back a top left over from a longer list.
    window.top = std::clamp(window.top, 0, count - kRows);
    return window;
}

ItemListWindow ScrollWindow(ItemListWindow window, int step, int count) {
    if (count <= 0) {
        return {};
    }
    const int lastTop = std::max(count - ItemListWindow::kRows, 0);
    int cursor = window.cursor;
    int top = window.top;
    // With 20 rows the last top is 12. Paging by +8 from cursor 3, top 0 gives 11 and 8, then a
    // shortened page gives 15 and 12, and a further one puts the cursor on 19.
    if (top + step < 0) {
        cursor -= top;
        top = 0;
    } else if (top + step <= lastTop) {
        cursor += step;
        top += step;
    } else if (top < lastTop) {
        cursor += lastTop - top;
        top = lastTop;
    } else {
        cursor = count - 1;
        top = lastTop;
    }
    // The window is placed already; the cursor's placing only moves it when the cursor left it.
    return PlaceCursor({window.cursor, top}, std::clamp(cursor, 0, count - 1), count);
}

std::vector<int> NumberMarks(const std::vector<IItemImpl*>& list, const std::vector<IItemImpl*>& marked) {
    std::vector<int> numbers(list.size(), -1);
    for (std::size_t row = 0; row < list.size(); ++row) {
        const auto found = std::find(marked.begin(), marked.end(), list[row]);
        if (found != marked.end()) {
            numbers[row] = static_cast<int>(found - marked.begin());
        }
    }
    return numbers;
}
