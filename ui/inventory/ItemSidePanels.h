#pragma once
// The three panels beside an item list, all pointed at the item under the cursor: its seal list,
// its information (weapons and shields compared with the owner's gear) and, for a gap container,
// its contents.

#include "ui/inventory/ItemInfoPanel.h"
#include "ui/inventory/ListDrawing.h"
#include "ui/inventory/SealListPanel.h"
#include "ui/inventory/SukimaContentsPanel.h"

class IItemImpl;
class IItemOwner;

struct ItemSidePanels {
    SealListPanel seals;
    ItemInfoPanel info;
    SukimaContentsPanel contents;

    // Points the panels at the item; null for an empty list.
    void Show(const IItemImpl* item, const IItemOwner* owner);
    // Forgets the item and the seal cursor.
    void Clear();
    list_drawing::ItemPanels View() const { return {seals, info, contents}; }
};
