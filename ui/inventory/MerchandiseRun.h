#pragma once
// What the merchant counter reaches of the floor: the wares of the floor's shop, buying one of
// them, the wallet and the takings of a sale. The dungeon implements it over the floor's shop and
// the progress record; tests use a double.

#include <cstdint>
#include <vector>

class CActor;
class IItemImpl;

class IMerchandiseRun {
public:
    virtual ~IMerchandiseRun() = default;

    // The wares on sale, in the shop's order; empty without a shop.
    virtual const std::vector<IItemImpl*>& GetWares() const = 0;
    // The ware moves into the buyer's bag against its price; false when it is no longer on sale,
    // the money does not reach or the bag is full (nothing changes then).
    virtual bool BuyWare(IItemImpl& ware, CActor& buyer) = 0;
    virtual std::uint32_t GetMoney() const = 0;
    // A sale's takings go into the wallet and the money-earned total, each held at 999,999,999.
    virtual void EarnFromSale(int amount) = 0;
};
