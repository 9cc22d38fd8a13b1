// The items an actor carries from its birth and the one it leaves behind: the dungeon's drop and
// power tables for the floor and the record's own drop table, each new item given the route's
// curse roll.

#include "actor/Actor.h"
#include "actor/ActorDatabase.h"
#include "actor/ActorWorld.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "world/DungeonPackage.h"

namespace {

constexpr std::uint32_t kItemChance = 25;     // in 1000
constexpr std::uint32_t kPowerChance = 500;   // in 1000
constexpr std::uint32_t kOwnDropChance = 10;  // percent

IItemImpl* MakeItem(const ItemSpawnRow* row) {
    CDungeonItemManager* items = GetDungeonItemManager();
    return row == nullptr || items == nullptr ? nullptr : items->CreateItemFromRecord(*row);
}

// A weighted pick from the floor's table of the group; null without one.
const ItemSpawnRow* PickFromFloor(int group) {
    IActorWorld& world = GetActorWorld();
    const ItemRowRefs* table = world.GetFloorDropTable(group);
    return table == nullptr ? nullptr : PickWeighted(*table, world.GetRandom());
}

}  // namespace

ItemSpawnRow SpawnRowOf(const ActorDropRow& row) {
    ItemSpawnRow spawn;
    spawn.weight = row.weight;
    spawn.category = row.category;
    spawn.kind = static_cast<std::int16_t>(row.kind);
    spawn.low = static_cast<std::int16_t>(row.low);
    spawn.high = static_cast<std::int16_t>(row.high);
    spawn.firstFloor = static_cast<std::int16_t>(row.firstFloor);
    spawn.lastFloor = static_cast<std::int16_t>(row.lastFloor);
    spawn.rarity = row.rarity;
    return spawn;
}

std::optional<ActorDropRow> CActor::PickDropItem() const {
    return ActorDatabase::Instance().PickDrop(status_.type, status_.category, status_.rank,
                                              GetActorWorld().GetDropContext());
}

IItemImpl* CActor::AddItem(IItemImpl* item) {
    if (item == nullptr || bag_.AddItem(item) != nullptr) {
        return item;
    }
    // A full bag loses nothing: the item goes to the floor instead.
    GetActorWorld().DropItem(*item, GetCellPosition());
    return nullptr;
}

void CActor::GiveSpawnItems() {
    IActorWorld& world = GetActorWorld();
    if (!world.AllowsItemDrops()) {
        return;
    }
    Talos::Random::ITalosRandomGenerator& random = world.GetRandom();
    if (random.Next() % 1000 < kItemChance) {
        if (IItemImpl* item = AddItem(MakeItem(PickFromFloor(SpawnItems)))) {
            item->RollCurse();
        }
    }
    if (random.Next() % 1000 < kPowerChance) {
        AddItem(MakeItem(PickFromFloor(SpawnPower)));
    }
    const int ownRate =
        ActorDatabase::Instance().GetRecord(status_.type, status_.category, status_.rank).uniqueDropRate;
    if (static_cast<int>(random.Next() % 100) < ownRate) {
        if (const std::optional<ActorDropRow> row = PickDropItem()) {
            const ItemSpawnRow spawn = SpawnRowOf(*row);
            if (IItemImpl* item = AddItem(MakeItem(&spawn))) {
                item->RollCurse();
            }
        }
    }
}

IItemImpl* CActor::RollDrop() const {
    std::optional<ItemSpawnRow> pick;
    if (GetActorWorld().GetRandom().Next() % 100 < kOwnDropChance) {
        if (const std::optional<ActorDropRow> own = PickDropItem()) {
            pick = SpawnRowOf(*own);
        }
    }
    if (!pick) {
        if (const ItemSpawnRow* row = PickFromFloor(SpawnItems)) {
            pick = *row;
        }
    }
    IItemImpl* item = pick ? MakeItem(&*pick) : nullptr;
    if (item != nullptr) {
        item->RollCurse();
    }
    return item;
}
