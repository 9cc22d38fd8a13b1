/*
 * Carries out the effects of three sukimas: one sends inserted items to storage, one swaps an
 * inserted item for a random floor item, and one releases enemies around a cell. The insertion
 * handlers decide at once what will happen but queue the changes on the command list, in the order
 * they must run. Prices and cells are therefore captured by value, while items are captured as
 * pointers that must last until the calls run.
 */
#include "item/kinds/sukima/FloorSukimas.h"

#include <array>
#include <span>
#include <vector>

#include "action/damage/DamageBuilders.h"
#include "action/item/DropItemAction.h"
#include "action/item/ItemActionServices.h"
#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CommandController.h"
#include "command/WaitCommands.h"
#include "dungeon/DungeonPackage.h"
#include "item/carry/StorageItemManager.h"
#include "item/kinds/effects/ConsumableWorld.h"
#include "item/kinds/sukima/ContentSukimas.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "item/model/ItemUse.h"
#include "map/DungeonMap.h"
#include "map/Shuffle.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr const char* kNothingHappened = "しかし何も起きなかった";

Talos::Random::ITalosRandomGenerator& Random() {
    return GetActorWorld().GetRandom();
}

void Delete(IItemImpl* item) {
    if (CDungeonItemManager* manager = GetDungeonItemManager()) {
        manager->RemoveItem(item, false);
    }
}

// The item leaves the container and falls at the user's feet.
void DropAtFeet(IItemImpl* item, TaPoint cell) {
    if (item->Location() != ItemLocation::Container) {
        return;
    }
    item->Detach();
    PushItemActionParallel(new CDropItemAction(cell, item, 0));
}

// A null user, or one that is not a CActor, gives a default TaPoint, because dynamic_cast returns
// null for both.
TaPoint CellOf(IItemOwner* user) {
    const auto* actor = dynamic_cast<const CActor*>(user);
    return actor != nullptr ? actor->GetCellPosition() : TaPoint{};
}

}  // namespace

void StorageSukima::OnItemInserted(ItemCommandList& commands, IItemOwner* user, IItemImpl& item,
                                   float delay) {
    IItemImpl* sent = &item;
    // When either side is unpaid shop goods, the item is charged for and deleted instead of
    // stored. An unpaid item costs its price and an unpaid sukima its use fee, so both are due
    // when both are unpaid. The price is read now because the item is gone by the time later calls
    // run.
    if (IsForSale() || item.IsForSale()) {
        if (item.IsForSale()) {
            const int price = item.GetBuyPrice();
            commands.AddCall([price] { ChargeToShop(price); }, delay);
        }
        commands.AddCall(
            [this, sent] {
                TakeItemAt(IndexOf(sent));
                Delete(sent);
                ShrinkCapacity();
                RefreshDisplayName();
            },
            delay);
        if (IsForSale()) {
            const int fee = GetUseFee();
            commands.AddCall([fee] { ChargeToShop(fee); }, delay);
        }
        return;
    }
    StorageItemManager* storage = GetStorageItemManager();
    // Taken at insertion time, so a refused item falls where the user stood then, even if the user
    // has moved since.
    const TaPoint feet = CellOf(user);
    const StorageDatum* entry = storage == nullptr ? nullptr : storage->FindEntry(item);
    // No storage manager counts as full, so the item is dropped and not lost. A null entry means
    // that no such item is stored yet, and the count limit does not apply.
    const bool full = storage == nullptr || storage->Entries().size() >= StorageItemManager::kMaxEntries;
    if (full || (entry != nullptr && entry->count >= StorageItemManager::kMaxCount)) {
        commands.AddLog(full ? "これ以上は倉庫に入らない" : "そのアイテムはもう倉庫に入らない", delay);
        // Dropped once the insertion has run, so that it does not end inside after all.
        commands.AddCall([sent, feet] { DropAtFeet(sent, feet); }, delay);
        return;
    }
    commands.AddCall(
        [this, sent] {
            // The item may have left the container between queueing and this call; then nothing is
            // stored and the capacity does not shrink.
            if (IndexOf(sent) < 0) {
                return;
            }
            TakeItemAt(IndexOf(sent));
            if (StorageItemManager* warehouse = GetStorageItemManager()) {
                warehouse->AddItem(sent);
            }
            ShrinkCapacity();
            RefreshDisplayName();
        },
        delay);
}

void MetamorphoseSukima::OnItemInserted(ItemCommandList& commands, IItemOwner*, IItemImpl& item,
                                        float delay) {
    const ItemRowRefs* rows = GetActorWorld().GetFloorDropTable(SpawnItems);
    const ItemSpawnRow* row = rows == nullptr ? nullptr : PickWeighted(*rows, Random());
    CDungeonItemManager* manager = GetDungeonItemManager();
    IItemImpl* made = row == nullptr || manager == nullptr ? nullptr : manager->CreateItemFromRecord(*row);
    // The replacement is made before anything is queued, so a missing table, row or manager leaves
    // the inserted item in place and uncharged.
    if (made == nullptr) {
        return;
    }
    if (item.IsForSale()) {
        const int price = item.GetBuyPrice();
        commands.AddCall([price] { ChargeToShop(price); }, delay);
    }
    IItemImpl* old = &item;
    commands.AddCall(
        [made, old] {
            // The new item must take over the old one's place before the old one is deleted, since
            // the swap needs both.
            made->SwapPlaces(*old);
            Delete(old);
        },
        delay);
}

void MonsterSukima::Use(ItemCommandList& commands, IItemOwner* user, IItemImpl*, float delay) {
    OnBreak(commands, user, CellOf(user), delay);
}

void MonsterSukima::OnBreak(ItemCommandList& commands, IItemOwner*, TaPoint cell, float delay) {
    CDungeonMap* map = GetActorWorld().GetMap();
    CCommandController* presentation = commands.Presentation();
    const IConsumableWorld& world = GetConsumableWorld();
    std::vector<FloorEnemyRow> rows = world.FloorEnemies();
    // The barred type is removed before the empty check, so a floor with only that enemy logs that
    // nothing happened.
    std::erase_if(rows, [&world](const FloorEnemyRow& row) { return row.type == world.BarredEnemyType(); });
    if (rows.empty() || map == nullptr || presentation == nullptr) {
        commands.AddLog(kNothingHappened, delay);
        return;
    }
    std::array<TaPoint, 13> offsets{{{0, 0},
                                     {0, -1},
                                     {0, 1},
                                     {-1, 0},
                                     {1, 0},
                                     {1, -1},
                                     {-1, 1},
                                     {1, 1},
                                     {-1, -1},
                                     {0, -2},
                                     {0, 2},
                                     {-2, 0},
                                     {2, 0}}};
    // Each ring is shuffled on its own: indices 1 to 8 are the adjacent cells, 9 to 12 the cells
    // two steps away. The centre stays first and nearer cells are tried before farther ones, but
    // the order within a ring is random.
    ShuffleForward(std::span<TaPoint>(offsets.data() + 1, 8), Random());
    ShuffleForward(std::span<TaPoint>(offsets.data() + 9, 4), Random());
    std::vector<const FloorEnemyRow*> candidates;
    for (const FloorEnemyRow& row : rows) {
        candidates.push_back(&row);
    }
    // The capacity is the number of enemies wanted. Only a created enemy lowers it, so with 3 left
    // a cell that yields none is passed over and the next one tried. The 13 cells are the upper
    // bound, whatever the capacity.
    int left = Capacity();
    for (const TaPoint offset : offsets) {
        if (left <= 0) {
            break;
        }
        // The candidates are pointers into rows, so rows must not change from here on. A new order
        // for each cell varies the enemy tried first; the others are fallbacks for when
        // CreateActor returns null.
        ShuffleForward(std::span<const FloorEnemyRow*>(candidates), Random());
        for (const FloorEnemyRow* row : candidates) {
            IGameObj* enemy = map->CreateActor(row->rank, row->type, eActorCategory::Enemy, row->level,
                                               {cell.x + offset.x, cell.y + offset.y}, 0);
            if (enemy == nullptr) {
                continue;
            }
            // The enemy exists on the map at once but stays hidden until the presentation reaches
            // the delayed command, so that it appears in step with its effect.
            enemy->SetVisible(false);
            presentation->Append(new CCmdSetVisibility(enemy, true, delay));
            PushTargetEffect(*presentation, enemy, delay, false);
            --left;
            break;
        }
    }
}
