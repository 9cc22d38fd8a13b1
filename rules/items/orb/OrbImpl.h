#pragma once
// A seal orb: the item that stands for one seal (its kind is the seal's id). Held over a weapon,
// shield or amulet it puts its seal into that item's seal list, when the host accepts it.

#include "item/model/ItemImpl.h"

class COrbImpl : public IItemImpl {
public:
    std::string GetDisplayName() const override;
    std::string GetName() const override;
    std::string GetReading() const override;
    std::string GetDescription() const override;
    int GetBuyPrice() const override;
    int GetSellPrice() const override;
    // Schedules the combination with the target at the delay; nothing without a target.
    void Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) override;
};

// Holds the orb over the target: logs the gesture, lets the target take the seal and logs whether
// it did; the status of an actor wearing the target is recomputed. True when the seal was taken.
bool CombineOrbInto(IItemOwner* user, IItemImpl& orb, IItemImpl& target);
