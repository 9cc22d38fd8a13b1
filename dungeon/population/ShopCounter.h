#pragma once
// The shopkeeper's counter over the floor's shop and the map's player.

#include "rules/action/talk/ShopAction.h"

class CDungeonMap;
class CShop;

class CShopCounter final : public IShopCounter {
public:
    // The shop and the map outlive the counter.
    CShopCounter(CShop& shop, const CDungeonMap& map) : shop_(shop), map_(map) {}
    int GetFloorSellTotal() const override;
    int GetUnpaidTotal() const override;
    void SellItemsOnFloor() override;
    bool Pay() override;
    bool CarriesOnlyWares() const override;

private:
    CShop& shop_;
    const CDungeonMap& map_;
};
