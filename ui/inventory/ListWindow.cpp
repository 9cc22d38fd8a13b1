/*
 * Computes cursor, window and mark changes for lists with a caller-given number of visible rows,
 * without keeping state. PlaceCursor wraps at the ends and moves the window only when the cursor
 * leaves it, whereas ScrollWindow moves both together and never wraps.
 */
#include "ui/inventory/ListWindow.h"

#include <algorithm>

ListWindow PlaceCursor(ListWindow before, int row, int count, int rows) {
    if (count == 0) {
        return {};
    }
    if (row < 0) {
        row = count - 1;
    } else if (row >= count) {
        row = 0;
    }
    ListWindow after{row, before.top};
    if (count > rows) {
        if (after.cursor < after.top || after.cursor >= after.top + rows) {
            // Leaving upwards puts the row first in the window, leaving downwards puts it last:
            // with eight rows, going from 7 to 8 gives top 1.
            after.top = row < before.cursor ? after.cursor : after.cursor - (rows - 1);
        }
        // Needed when the list has shrunk since the window was placed.
        after.top = std::clamp(after.top, 0, count - rows);
    } else {
        after.top = 0;
    }
    return after;
}

ListWindow ScrollWindow(ListWindow before, int step, int count, int rows) {
    if (count == 0) {
        return {};
    }
    const int lastTop = std::max(count - rows, 0);
    ListWindow after = before;
    if (before.top + step < 0) {
        after.cursor -= before.top;
        after.top = 0;
    } else if (before.top + step <= lastTop) {
        after.cursor += step;
        after.top += step;
    } else if (before.top < lastTop) {
        // A shortened page moves the cursor as far as the window, so it keeps its place on screen:
        // top 8, cursor 11 of 20 become 12 and 15.
        after.cursor += lastTop - before.top;
        after.top = lastTop;
    } else {
        after.cursor = count - 1;
        after.top = lastTop;
    }
    // Catches a cursor that was already outside a shortened list.
    after.cursor = std::clamp(after.cursor, 0, count - 1);
    return after;
}

void ToggleMarked(std::vector<IItemImpl*>& marked, IItemImpl* item) {
    const auto found = std::find(marked.begin(), marked.end(), item);
    if (found != marked.end()) {
        marked.erase(found);
    } else {
        marked.push_back(item);
    }
}

// The numbers follow the order of marking, not of the list: marks A, B, C and a list C, A give 2,
// 0. Marked items absent from the list still hold their number.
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
