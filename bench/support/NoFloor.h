#pragma once
// A floor for the item menus' benchmarks: nothing underfoot, no partners, no actions, the default
// settings.

#include "ui/inventory/InventoryWorld.h"

class NoFloor : public IInventoryWorld {
public:
    IItemImpl* GetFloorItem(const CActor&) const override { return nullptr; }
    bool IsHeavyFloor() const override { return false; }
    std::vector<CActor*> GetLivingPartners() const override { return {}; }
    bool PushItemAction(const ItemActionRequest&) override { return false; }
    void StepOnTrap(CActor&) override {}
    void PickUp(CActor&) override {}
    std::vector<std::string> FindNamesByPrefix(int, std::string_view) const override { return {}; }
    InventorySettings GetSettings() const override { return {}; }
    void SaveDisplayToggles(bool, bool) override {}
};
