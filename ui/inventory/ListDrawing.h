#pragma once
// The pieces that the item lists of the inventory, the storage menu and the merchant's counter draw
// alike from the menu texture: the bars under the cursor row and the marked rows, the category tabs
// with the chosen one pulsing, the mark numbers, the scroll thumb, the command window's frame and
// cursor, a count over its limit, and the panels beside the list.

#include <optional>
#include <vector>

#include "ui/draw/ItemEntry.h"
#include "ui/inventory/ItemInfoPanel.h"
#include "ui/inventory/SealListPanel.h"
#include "ui/inventory/SukimaContentsPanel.h"
#include "ui/menu/MenuScreen.h"

namespace list_drawing {

inline constexpr float kEntryX = 40;
inline constexpr float kEntryTop = 254;
inline constexpr float kRowHeight = 54;

// The top of the row's item entry (row 0 the window's first).
inline float EntryY(int row) {
    return kEntryTop + kRowHeight * static_cast<float>(row);
}

// Starts an item menu's frame: the screen behind dimmed as far as the menu is open, and the canvas
// of the skin with the menu's row texts. Empty (nothing drawn) while the fonts are not loaded.
std::optional<ItemEntryCanvas> BeginFrame(IMenuScreen& screen, const Talos::Graphics::IDeviceTexture& skin,
                                          ItemEntryTexts& texts, float openRatio);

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
// The marked row's position among the marks (0-based), drawn counted from 1.
void DrawMarkNumber(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint, int number,
                    int row);
// "count / limit" at the foot of the list.
void DrawCountOverLimit(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint, int count,
                        int limit);

// The panels beside the list for the item at the cursor: a gap container's contents while they are
// switched on, else the seal list and the item's information (with the selected seal's description
// while it is switched on); nothing for an item gone from the game.
struct ItemPanels {
    const SealListPanel& seals;
    const ItemInfoPanel& info;
    const SukimaContentsPanel& contents;
};
void DrawPanels(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint, const IItemImpl* item,
                const ItemPanels& panels, bool showContents, bool showSealDescription);

}  // namespace list_drawing
