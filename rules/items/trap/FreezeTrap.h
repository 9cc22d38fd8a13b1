#pragma once
// The freeze trap: one to three loose items of the player's bag freeze; anybody else is slowed and
// frozen.

#include <vector>

#include "rules/items/trap/TrapImpl.h"

class CFreezeTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
    bool ActsAtOnceUnseen() const override { return true; }

private:
    // One to three of the bag items neither worn nor frozen, in shuffled order.
    static std::vector<IItemImpl*> PickItemsToFreeze(CActor& player);
    bool FreezeUnseen(CActor& victim, const std::vector<IItemImpl*>& items);
};
