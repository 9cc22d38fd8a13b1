/*
 * Reaches an item's sheets by casting across to ITagSheets and prices them by the tag's kind in
 * the item catalogue.
 */
#include "rules/action/item/TagSheets.h"

#include "item/model/ItemCatalogue.h"
#include "item/model/ItemImpl.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/action/item/ItemUpkeep.h"
#include "script/enums/ItemEnums.h"

ITagSheets* TagSheetsOf(IItemImpl& item) {
    return dynamic_cast<ITagSheets*>(&item);
}

int UseTagSheets(IItemImpl& item, int count) {
    ITagSheets* sheets = TagSheetsOf(item);
    return sheets != nullptr ? sheets->UseCharges(count) : -1;
}

int TagSheetFee(const IItemImpl& tag) {
    const ConsumableDesc* row = GetConsumableDesc(eItemCategory::Tag, tag.Kind());
    return row == nullptr ? 0 : static_cast<int>(row->buyPrice);
}

void SpendTagSheet(IItemImpl& tag) {
    // The fee comes first because it is read from the tag, which may be removed below.
    if (tag.IsForSale()) {
        ChargeShop(TagSheetFee(tag));
    }
    ITagSheets* sheets = TagSheetsOf(tag);
    // Two sheets become 1 and the tag stays; the last becomes 0 and it goes.
    if (sheets == nullptr || sheets->UseCharges(1) <= 0) {
        RemoveItemFromPlay(tag);
    }
}
