/*
 * Produces the texts and prices of plain items from the compiled tables, letting the run's
 * identification table override the name. The display name and the reading first ask whether the
 * kind is hidden and fall back to the real texts if it is not. Prices come from the catalogue row
 * whatever the identification state, and pass through FlaggedPrice.
 */
#include "item/model/PlainItem.h"

#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemManagers.h"
#include "item/model/ItemTextTable.h"
#include "script/enums/ItemEnums.h"

namespace {

constexpr const char* kUnknownReading = "【？？？】";

std::string TextField(int category, int kind, int stage, const char* ItemText::*field) {
    // The member pointer picks the column, so one lookup serves name, reading and description. A
    // null column becomes an empty string, because std::string must not be built from null.
    const ItemText* text = GetItemText(category, kind, stage);
    return text != nullptr && text->*field != nullptr ? text->*field : "";
}

template <typename Row>
int PriceOf(const Row* row, bool buy) {
    return row == nullptr ? 0 : static_cast<int>(buy ? row->buyPrice : row->sellPrice);
}

}  // namespace

std::string KindName(int category, int kind, int stage) {
    return TextField(category, kind, stage, &ItemText::name);
}
std::string KindReading(int category, int kind, int stage) {
    return TextField(category, kind, stage, &ItemText::reading);
}
std::string KindDescription(int category, int kind, int stage) {
    return TextField(category, kind, stage, &ItemText::description);
}

// Without a manager the kind counts as known. The pointer is borrowed from the identification
// table or its name pools, so copy it before the table changes.
const char* HiddenKindName(int category, int kind) {
    const CDungeonItemManager* manager = GetDungeonItemManager();
    return manager == nullptr ? nullptr : manager->Identification().GetDisplayName(kind, category);
}

std::string CPlainItemImpl::GetDisplayName() const {
    const char* hidden = HiddenKindName(Category(), Kind());
    return hidden != nullptr ? hidden : GetName();
}

std::string CPlainItemImpl::GetReading() const {
    // The reading would give the real name away, so it is masked even when the player has named
    // the kind.
    return HiddenKindName(Category(), Kind()) != nullptr ? kUnknownReading : KindReading(Category(), Kind());
}

const char* CPlainItemImpl::GetPlayerName() const {
    const CDungeonItemManager* manager = GetDungeonItemManager();
    // This call takes the category first, while GetDisplayName takes the kind first; both are
    // ints, so a swap would compile.
    return manager == nullptr ? nullptr : manager->Identification().GetPlayerName(Category(), Kind());
}

int CPlainItemImpl::CataloguePrice(bool buy) const {
    switch (Category()) {
        case eItemCategory::Amulet:
            return PriceOf(GetAmuletDesc(Kind()), buy);
        case eItemCategory::Food:
        case eItemCategory::Drug:
        case eItemCategory::Card:
        case eItemCategory::Tag:
            return PriceOf(GetConsumableDesc(Category(), Kind()), buy);
        case eItemCategory::Sukima:
            return PriceOf(GetSukimaDesc(Kind()), buy);
        case eItemCategory::Orb:
            return PriceOf(GetOrbDesc(Kind()), buy);
        case eItemCategory::Other:
            return PriceOf(GetOtherDesc(Kind()), buy);
        default:
            return 0;
    }
}

int CPlainItemImpl::GetBuyPrice() const {
    return FlaggedPrice(CataloguePrice(true));
}
int CPlainItemImpl::GetSellPrice() const {
    return FlaggedPrice(CataloguePrice(false));
}
