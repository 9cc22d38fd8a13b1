#pragma once
// The pieces the item menus draw alike around their lists: the cursor bar and the bars of marked
// rows, the category tab strip with its pulsing current tab, the mark numbers, the scroll thumb and
// the bag's count of its limit.

#include <vector>

#include "ui/draw/ItemEntry.h"
#include "ui/inventory/ItemInfoPanel.h"
#include "ui/inventory/ItemListWindow.h"
#include "ui/inventory/SealListPanel.h"
#include "ui/inventory/SukimaContentsPanel.h"

namespace item_list {

inline constexpr float kEntryX = 40;
inline constexpr float kEntryTop = 254;
inline constexpr float kRowHeight = 54;

// The top of a shown row's entry.
inline float EntryY(int row) {
    return kEntryTop + kRowHeight * static_cast<float>(row);
}

// The bars behind the marked rows of the window, then the cursor bar.
void DrawBars(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint,
              const std::vector<int>& markNumbers, ItemListWindow window);
// Tabs 0 .. tabs-1 from the left, tab 0 the "all" icon and tab t category t-1; the current one lit
// and pulsing over the 0.8 s of its timer.
void DrawTabs(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint, int tabs, int tab,
              float timer);
// The marked row's position among the marks, counted from 1.
void DrawMarkNumber(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint, int number,
                    int row);
// The thumb beside the list when it has more rows than shown.
void DrawScrollThumb(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint,
                     ItemListWindow window, int count);
// "count / limit" under the list.
void DrawCountOfLimit(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint, int count,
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

}  // namespace item_list
