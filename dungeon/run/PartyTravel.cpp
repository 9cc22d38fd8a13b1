/*
 * Decides what the party keeps when it leaves a floor for a dungeon or for home, and gives it back
 * on arrival. The two travel functions work on the actors still on the map, so they have to run
 * before the floor is cleared; what they keep waits in the shared party carry until
 * ArriveWithParty hands it to the new actors.
 */
#include "dungeon/run/PartyTravel.h"

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "dungeon/adapters/CarriedActor.h"
#include "dungeon/route/RouteDesc.h"
#include "dungeon/run/FloorSeams.h"
#include "dungeon/run/PartyCarry.h"
#include "item/carry/StorageItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/DungeonMap.h"
#include "persist/GameData.h"

namespace {

constexpr std::uint32_t kMoneyCap = 999999999;

// The weapon, shield and accessory come off; they stay in the bag.
void TakeOffEquipment(CActor& actor) {
    actor.UnequipWeapon(false);
    actor.UnequipShield(false);
    if (IItemImpl* amulet = actor.GetEquipment(SlotAmulet)) {
        amulet->Unequip();
    }
    // Comes last, so that the stats are worked out with the three slots already empty.
    actor.RecalcStats();
}

template <typename Step>
void ForEachPartner(const CDungeonMap& map, Step step) {
    for (IGameObj* member : map.GetParty()) {
        if (CActor* partner = AsActor(member)) {
            step(*partner);
        }
    }
}

void ReturnPartnerAccessories(const CDungeonMap& map) {
    StorageItemManager* storage = GetStorageItemManager();
    if (storage == nullptr) {
        return;
    }
    ForEachPartner(map, [storage](CActor& partner) { storage->ReturnAccessory(partner); });
}

void DepositEverything(CActor& player, GameData& progress) {
    // The equipment comes off first so that it lies in the bag when the whole bag is returned to
    // storage.
    TakeOffEquipment(player);
    player.Inventory().ThawAll();
    player.Inventory().ReturnAll();
    // Added in 64 bits so the sum cannot wrap before it is capped. A deposit of 999999990 with 50
    // in hand gives 1000000040, is stored as 999999999, and the money in hand still drops to 0.
    const std::uint64_t deposit = std::uint64_t{progress.head.deposit} + progress.head.money;
    progress.head.deposit = static_cast<std::uint32_t>(deposit < kMoneyCap ? deposit : kMoneyCap);
    progress.head.money = 0;
}

void FillHitPoints(CActor& actor) {
    actor.SetHitpoint(actor.GetStatus().maxHitPoints);
}

}  // namespace

void TravelToDungeon(CDungeonMap& map, const RouteDesc* target, GameData& progress,
                     IFloorPopulation* population) {
    const bool skinDive = target != nullptr && target->skinDive;
    if (skinDive) {
        if (CActor* player = AsActor(map.GetPlayer())) {
            DepositEverything(*player, progress);
        }
        ReturnPartnerAccessories(map);
    }
    if (target != nullptr && target->solo && population != nullptr) {
        population->DismissParty();
    }
    // Collected after the dismissal, so partners who were sent away get no snapshot.
    CarriedParty party(map);
    if (!skinDive && party.Player() != nullptr) {
        // Away from the base this call takes no snapshot and merely releases old ones.
        GetPartyCarry().SnapshotParty(map.GetFloorType() == eFloorType::Stronghold, *party.Player(),
                                      party.Partners());
    }
}

void TravelHome(CDungeonMap& map, bool lost, bool failed) {
    CActor* player = AsActor(map.GetPlayer());
    // A lost run returns before anything is snapshotted or sent to storage, so the partners'
    // accessories go with their bags.
    if (lost) {
        if (player != nullptr) {
            TakeOffEquipment(*player);
            player->Inventory().Clear();
        }
        ForEachPartner(map, [](CActor& partner) {
            partner.UnequipAll();
            partner.Inventory().Clear();
        });
        return;
    }
    if (player != nullptr) {
        TakeOffEquipment(*player);
        // Unpaid wares have to go before the snapshot empties the bag into the carry-over, or they
        // would travel home with the rest.
        if (failed) {
            player->Inventory().DiscardUnpaid();
        }
        player->Inventory().ThawAll();
        CarriedActor carried(*player);
        GetPartyCarry().SnapshotPlayerItems(carried);
    }
    ReturnPartnerAccessories(map);
}

void ArriveWithParty(CDungeonMap& map, bool onBase) {
    CarriedParty party(map);
    if (party.Player() == nullptr) {
        return;
    }
    // The base branch gives back belongings alone and leaves hit points as they are.
    if (onBase) {
        GetPartyCarry().RestorePlayerItems(*party.Player());
        return;
    }
    GetPartyCarry().RestoreParty(*party.Player(), party.Partners());
    // Filled after the restore, which may have changed the maximum. This happens even when there
    // was no snapshot to restore.
    FillHitPoints(*AsActor(map.GetPlayer()));
    ForEachPartner(map, FillHitPoints);
}
