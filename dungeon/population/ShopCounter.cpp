/*
 * Answers the shop talk's questions by passing totals, sale and payment on to the floor's shop,
 * while the check for wares reads the player's bag directly.
 */
#include "dungeon/population/ShopCounter.h"

#include <algorithm>
#include <vector>

#include "actor/Actor.h"
#include "dungeon/population/Shop.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"

int CShopCounter::GetFloorSellTotal() const {
    return shop_.GetFloorSellTotal();
}
int CShopCounter::GetUnpaidTotal() const {
    return shop_.GetUnpaidTotal();
}
void CShopCounter::SellItemsOnFloor() {
    shop_.SellItemsOnFloor();
}
bool CShopCounter::Pay() {
    return shop_.Pay();
}
bool CShopCounter::CarriesOnlyWares() const {
    const auto* player = static_cast<const CActor*>(map_.GetPlayer());
    if (player == nullptr) {
        return true;
    }
    const std::vector<IItemImpl*>& items = player->Inventory().Items();
    // An empty bag passes too, because all_of holds over no items.
    return std::all_of(items.begin(), items.end(), [](const IItemImpl* item) { return item->IsForSale(); });
}
