/*
 * Points the three panels at one item in a single step, so that they agree, with the contents
 * panel given a container only for a Sukima item.
 */
#include "ui/inventory/ItemSidePanels.h"

#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"

void ItemSidePanels::Show(const IItemImpl* item, const IItemOwner* owner) {
    seals.Show(item);
    info.Show(item, item != nullptr ? owner : nullptr);
    contents.container = item != nullptr && item->Category() == eItemCategory::Sukima ? item : nullptr;
    contents.owner = owner;
}

void ItemSidePanels::Clear() {
    seals = {};
    info.Show(nullptr, nullptr);
    contents = {};
}
