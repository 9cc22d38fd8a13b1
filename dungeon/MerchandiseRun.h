#pragma once
// What the merchant counter reaches of a visit: the wares of the floor's shop, bought through the
// shop, and the wallet of the progress record.
//
// Game thread only.

#include "ui/inventory/MerchandiseRun.h"

class CDungeon;
class IGameServices;

class VisitMerchandiseRun final : public IMerchandiseRun {
public:
    // Both outlive this.
    VisitMerchandiseRun(IGameServices& game, CDungeon& dungeon) : game_(game), dungeon_(dungeon) {}

    const std::vector<IItemImpl*>& GetWares() const override;
    bool BuyWare(IItemImpl& ware, CActor& buyer) override;
    std::uint32_t GetMoney() const override;
    void EarnFromSale(int amount) override;

private:
    IGameServices& game_;
    CDungeon& dungeon_;
};
