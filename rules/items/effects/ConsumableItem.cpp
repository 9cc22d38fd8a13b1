/*
 * Fills a consumable's seal capacity and starting seals from its catalogue row.
 */
#include "rules/items/effects/ConsumableItem.h"

#include "item/model/ItemCatalogue.h"

void CConsumableImpl::RefreshSealCapacity() {
    const ConsumableDesc* row = GetConsumableDesc(Category(), Kind());
    SetSealCapacity(row != nullptr ? static_cast<int>(row->seals.size()) : 0);
    // The base refresh runs after the capacity is set, here 0 without a row.
    IItemImpl::RefreshSealCapacity();
}

bool CConsumableImpl::InitFromCatalogue() {
    const ConsumableDesc* row = GetConsumableDesc(Category(), Kind());
    MutableSeals().clear();
    if (row != nullptr) {
        MutableSeals().assign(row->seals.begin(), row->seals.end());
    }
    return true;
}
