/*
 * Holds the shared steps for an item that comes to rest on a cell: its pixel position, the
 * reaction of the terrain and the shop debt.
 */
#include "rules/action/item/FloorLanding.h"

#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "landform/Landform.h"
#include "map/DungeonMap.h"
#include "map/Room.h"

// Cells are 100 pixels wide and high: cell (3, 2) with a draw offset of (10, -5) gives (310, 195).
std::array<float, 2> CellPixel(TaPoint cell, const IGameObj& object) {
    return {static_cast<float>(cell.x * 100) + object.GetDrawOffset()[0],
            static_cast<float>(cell.y * 100) + object.GetDrawOffset()[1]};
}

void LetFeatureReact(CDungeonMap& map, TaPoint cell, IGameObj& object) {
    const CCell* landing = map.GetCell(cell.x, cell.y);
    if (landing == nullptr) {
        return;
    }
    if (auto* feature = dynamic_cast<CLandform*>(landing->GetOccupant(eGameObjType::Landform))) {
        feature->OnSteppedOnBy(&object);
    }
}

void ChargeWareOutsideShop(CDungeonMap& map, IItemImpl& item, TaPoint cell) {
    if (!item.HasFlag(ItemFlag::ForSale)) {
        return;
    }
    const int room = map.GetRoomIndex(cell.x, cell.y);
    // A negative index means the cell belongs to no room, which counts as outside the shop.
    const CRoom* shop = room < 0 ? nullptr : map.GetRoom(room);
    if (shop != nullptr && shop->kind == eRoomType::Shop) {
        return;
    }
    ChargeShop(item.GetBuyPrice());
    // Clearing the mark keeps the ware from being charged again, since a second call returns at
    // the first test.
    item.ClearForSale();
}

void ChargeShop(int amount) {
    const ItemServices& services = GetItemServices();
    // An empty std::function throws when called, so it is tested first.
    if (amount > 0 && services.addShopDebt) {
        services.addShopDebt(amount);
    }
}
