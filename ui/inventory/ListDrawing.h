#pragma once
// The pieces that the item lists of the inventory and the storage menu draw alike from the menu
// texture: the bars under the cursor row and the marked rows, the category tabs with the chosen one
// pulsing, the scroll thumb, the command window's frame and cursor, and a count over its limit.

#include <vector>

#include "ui/draw/ItemEntry.h"

namespace list_drawing {

inline constexpr float kEntryX = 40;
inline constexpr float kEntryTop = 254;
inline constexpr float kRowHeight = 54;

// The top of the row's item entry (row 0 the window's first).
inline float EntryY(int row) {
    return kEntryTop + kRowHeight * static_cast<float>(row);
}

// The bars of the window's rows from `top`: behind each marked row (mark number 0 or more) but the
// cursor's, then under the cursor row. Nothing for an empty list.
void DrawRowBars(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint, int top, int cursor,
                 int count, const std::vector<int>& markNumbers);
// The `tabs` tab icons (the "all" tab, then the categories), the chosen one pulsing over the
// period, the others dimmed.
void DrawTabs(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint, int tabs, int tab,
              float pulse);
// The thumb beside a list longer than the window.
void DrawScrollThumb(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint, int top,
                     int count);
// The command window sliding in over `slide` (0..1) with `count` rows and the cursor on one; its
// centre's x.
float DrawCommandWindow(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint, float slide,
                        int count, int cursor);
// "count / limit" at the foot of the list.
void DrawCountOverLimit(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint, int count,
                        int limit);

}  // namespace list_drawing
