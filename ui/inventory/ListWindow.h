#pragma once
// The window of eight rows that the item lists show of a longer list: where the cursor and the
// window's top go when the cursor is put on a row or the window pages, and the numbers of the marked
// rows. The inventory, the storage menu and the merchant's counter share it.

#include <vector>

class IItemImpl;

struct ListWindow {
    int cursor = 0;
    int top = 0;
};

// The cursor on the row (a negative row on the last, one past the end on the first) and the window
// moved to show it, from the window before; both 0 for an empty list.
ListWindow PlaceCursor(ListWindow before, int row, int count, int rows);
// The window and the cursor moved by a page (step +rows or -rows); at an end of the list the cursor
// goes to that end.
ListWindow ScrollWindow(ListWindow before, int step, int count, int rows);
// Unmarks the item when it is marked, else marks it after the others.
void ToggleMarked(std::vector<IItemImpl*>& marked, IItemImpl* item);
// Per list row: the row's position among the marked items, -1 when not marked.
std::vector<int> NumberMarks(const std::vector<IItemImpl*>& list, const std::vector<IItemImpl*>& marked);
