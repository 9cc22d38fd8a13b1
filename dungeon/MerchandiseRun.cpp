/*
 * Serves the shop of the visit's floor and the player's money; without a floor population there
 * are no wares and a purchase returns false.
 */
#include "dungeon/MerchandiseRun.h"

#include "actor/Actor.h"
#include "dungeon/Dungeon.h"
#include "dungeon/GameServices.h"
#include "dungeon/population/FloorPopulation.h"
#include "item/model/Wallet.h"
#include "persist/GameData.h"

const std::vector<IItemImpl*>& VisitMerchandiseRun::GetWares() const {
    // Static because the method returns a reference, which must stay valid after the call even
    // when there is no shop to ask.
    static const std::vector<IItemImpl*> kNone;
    CFloorPopulation* population = dungeon_.GetPopulation();
    return population != nullptr ? population->GetShop().GetStock() : kNone;
}

bool VisitMerchandiseRun::BuyWare(IItemImpl& ware, CActor& buyer) {
    CFloorPopulation* population = dungeon_.GetPopulation();
    return population != nullptr && population->GetShop().BuyMerchandise(ware, buyer);
}

std::uint32_t VisitMerchandiseRun::GetMoney() const {
    return game_.GetProgress().head.money;
}

void VisitMerchandiseRun::EarnFromSale(int amount) {
    EarnMoney(amount);
}
