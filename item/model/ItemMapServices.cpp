/*
 * Lets the map ask about items without knowing their classes: ContentOf turns a floor object into
 * its item, and the other queries forward to that item, so the category overrides decide the
 * virtual ones. Callers must check ContentOf for null first, as the rest take references.
 */
#include "item/model/ItemMapServices.h"

#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"

const IItemImpl* ItemMapServices::ContentOf(const IGameObj& item) const {
    const auto* floorItem = dynamic_cast<const CItem*>(&item);
    return floorItem == nullptr ? nullptr : floorItem->Content();
}

int ItemMapServices::CategoryOf(const IItemImpl& content) const {
    return content.Category();
}
int ItemMapServices::KindOf(const IItemImpl& content) const {
    return content.Kind();
}
bool ItemMapServices::IsForSale(const IItemImpl& content) const {
    return content.IsForSale();
}
bool ItemMapServices::IsHiddenTrap(const IItemImpl& content) const {
    return content.IsUndiscoveredTrap();
}
int ItemMapServices::BuyPrice(const IItemImpl& content) const {
    return content.GetBuyPrice();
}
