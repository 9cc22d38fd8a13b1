/*
 * Runs four container kinds whose effects reach past the bag: into the warehouse, the floor's drop
 * table, the cells ahead of the user, and the floor's enemies. A call first decides what will
 * happen from the current state, then queues much of the change on the ItemCommandList at a delay,
 * so that items move when the picture shows it. Calls queued after an insertion count on that
 * insertion having run, and they capture the container itself, which therefore has to outlive
 * them. Capacity doubles as the number of uses left, spent through ShrinkCapacity, while an unpaid
 * container is charged through the use fee or the shop price.
 */
#include "rules/items/sukima/FloorSukimas.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CommandController.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "item/carry/StorageItemManager.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemManagers.h"
#include "item/model/ItemUse.h"
#include "landform/Landform.h"
#include "landform/LandformImpl.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/Room.h"
#include "map/Shuffle.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/items/effects/ConsumableWorld.h"
#include "rules/items/sukima/ContentSukimas.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "world/DungeonPackage.h"

namespace {

constexpr const char* kNothingHappened = "しかし何も起きなかった";
constexpr int kTheftVoice = 1524;
// One cell is 100 units wide, so a pulled item needs 0.05 seconds per cell.
constexpr float kFlightSecondsPerUnit = 0.0005f;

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
    // This runs as a queued call, so the place is tested at that moment: an item that is not
    // inside a container by then is left where it is.
    if (item->Location() != ItemLocation::Container) {
        return;
    }
    item->Detach();
    PushItemActionParallel(new CDropItemAction(cell, item, 0));
}

// A user that is not an actor has no cell and yields a default point.
TaPoint CellOf(IItemOwner* user) {
    const auto* actor = dynamic_cast<const CActor*>(user);
    return actor != nullptr ? actor->GetCellPosition() : TaPoint{};
}

}  // namespace

// Called after the insertion was scheduled but before it ran, so the item is not inside yet and
// all work on it is queued at the same delay. It ends in one of three ways: unpaid goods are paid
// for and destroyed, an item the warehouse cannot take falls at the user's feet without costing a
// slot, and anything else moves to the warehouse for one slot.
void StorageSukima::OnItemInserted(ItemCommandList& commands, IItemOwner* user, IItemImpl& item,
                                   float delay) {
    IItemImpl* sent = &item;
    // The container's own test also covers its contents, but the new item is not among them yet
    // and has to be asked separately.
    if (IsForSale() || item.IsForSale()) {
        if (item.IsForSale()) {
            const int price = item.GetBuyPrice();
            commands.AddCall([price] { ChargeShop(price); }, delay);
        }
        commands.AddCall(
            [this, sent] {
                // The item leaves the contents before it is deleted, so the list never holds a
                // dead pointer. Taking it out also frees the slot that ShrinkCapacity needs, as
                // that refuses a full container: capacity 3 with 3 items becomes 2 items, then
                // capacity 2.
                TakeItem(sent);
                Delete(sent);
                ShrinkCapacity();
                RefreshDisplayName();
            },
            delay);
        ChargeUseFeeLater(commands, *this, delay);
        return;
    }
    StorageItemManager* storage = GetStorageItemManager();
    const TaPoint feet = CellOf(user);
    const StorageDatum* entry = storage == nullptr ? nullptr : storage->FindEntry(item);
    // A missing warehouse counts as full. A full entry list refuses the item even if a matching
    // entry could still take one more.
    const bool full = storage == nullptr || storage->Entries().size() >= StorageItemManager::kMaxEntries;
    if (full || (entry != nullptr && entry->count >= StorageItemManager::kMaxCount)) {
        commands.AddLog(full ? "これ以上は倉庫に入らない" : "そのアイテムはもう倉庫に入らない", delay);
        // Dropped once the insertion has run, so that it does not end inside after all.
        commands.AddCall([sent, feet] { DropAtFeet(sent, feet); }, delay);
        return;
    }
    commands.AddCall(
        [this, sent] {
            // If the insertion did not go through, the item is not inside; then nothing is stored
            // and no slot is lost.
            if (TakeItem(sent) == nullptr) {
                return;
            }
            if (StorageItemManager* warehouse = GetStorageItemManager()) {
                warehouse->AddItem(sent);
            }
            ShrinkCapacity();
            RefreshDisplayName();
        },
        delay);
}

// The replacement is drawn and created right away, but changes places with the inserted item only
// at the delay. When the floor has no table, no row is picked or creation fails, the inserted item
// simply stays and nothing is charged. No slot is spent here.
void MetamorphoseSukima::OnItemInserted(ItemCommandList& commands, IItemOwner*, IItemImpl& item,
                                        float delay) {
    const ItemRowRefs* rows = GetActorWorld().GetFloorDropTable(SpawnItems);
    const ItemSpawnRow* row = rows == nullptr ? nullptr : PickWeighted(*rows, Random());
    CDungeonItemManager* manager = GetDungeonItemManager();
    IItemImpl* made = row == nullptr || manager == nullptr ? nullptr : manager->CreateItemFromRecord(*row);
    if (made == nullptr) {
        return;
    }
    if (item.IsForSale()) {
        // The price is read while the old item still exists; the queued call carries only the
        // number.
        const int price = item.GetBuyPrice();
        commands.AddCall([price] { ChargeShop(price); }, delay);
    }
    IItemImpl* old = &item;
    commands.AddCall(
        [made, old] {
            // The swap comes before the deletion, so the new item inherits the slot and the old
            // one is no longer in the container when it is removed.
            made->SwapPlaces(*old);
            Delete(old);
        },
        delay);
}

// For uses that put nothing inside. A full container has no slot to spend, so its capacity stays,
// while the fee call is still queued.
void VacuumSukima::SpendUse(ItemCommandList& commands, float delay) {
    commands.AddCall(
        [this] {
            ShrinkCapacity();
            RefreshDisplayName();
        },
        delay);
    ChargeUseFeeLater(commands, *this, delay);
}

// Walks cell by cell in the user's direction until it meets an item, a cell that cannot be stepped
// to, or a landform that stops items. Finding nothing still costs a use; a missing actor or map
// costs none.
void VacuumSukima::Use(ItemCommandList& commands, IItemOwner* user, IItemImpl*, float delay) {
    CActor* actor = dynamic_cast<CActor*>(user);
    CDungeonMap* map = GetActorWorld().GetMap();
    if (actor == nullptr || map == nullptr) {
        return;
    }
    // The mask keeps the direction within 0 to 7, the index range used for the direction tables.
    const int facing = actor->GetStatus().facing & 7;
    TaPoint at = actor->GetCellPosition();
    for (;;) {
        const CCell* from = map->GetCell(at.x, at.y);
        at = {at.x + kDirectionDx[facing], at.y + kDirectionDy[facing]};
        const CCell* cell = map->GetCell(at.x, at.y);
        // Each step is tested against the cell before it, and before looking for an item, so
        // nothing is pulled through a barrier.
        if (cell == nullptr || !CCell::CanStepTo(cell, from, *map)) {
            break;
        }
        if (IGameObj* lying = cell->GetOccupant(eGameObjType::Item)) {
            PullIn(commands, *actor, *lying, delay);
            return;
        }
        // Tested after the item: one lying on the blocking landform's own cell is still pulled,
        // one behind it is not.
        const CLandform* feature = AsLandform(cell->GetOccupant(eGameObjType::Landform));
        if (feature != nullptr && feature->GetImpl() != nullptr && !feature->GetImpl()->LetsItemsPass()) {
            break;
        }
    }
    SpendUse(commands, delay);
}

void VacuumSukima::PullIn(ItemCommandList& commands, CActor& user, IGameObj& lying, float delay) {
    auto* object = dynamic_cast<CItem*>(&lying);
    IItemImpl* item = object == nullptr ? nullptr : object->Content();
    // These stay where they lie, yet the use is spent. Refusing other containers also means that
    // this pull never nests one in another.
    if (item == nullptr || item->Category() == eItemCategory::Sukima ||
        item->Category() == eItemCategory::Stair || IsItemOf(*item, eItemCategory::Trap, eTrapType::Warp)) {
        SpendUse(commands, delay);
        return;
    }
    CCommandController* presentation = commands.Presentation();
    const int facing = user.GetStatus().facing & 7;
    const int dx = kDirectionDx[facing];
    const int dy = kDirectionDy[facing];
    const TaPoint from = lying.GetCellPosition();
    const TaPoint to = user.GetCellPosition();
    const Point2f start{static_cast<float>((from.x - dx) * 100 + 50),
                        static_cast<float>((from.y - dy) * 100 + 75)};
    const Point2f end{static_cast<float>(to.x * 100 + 50 - 50 * dx),
                      static_cast<float>(to.y * 100 + 75 - 50 * dy)};
    // With the user at (4,6) and the item at (7,6), dx is 1 and dy 0: the flight goes from
    // (650,675) to (400,675), 250 units, and arrives 0.125 seconds after the delay. Later effects
    // use this time even when there is no presentation.
    const float arrival = delay + std::hypot(end[0] - start[0], end[1] - start[1]) * kFlightSecondsPerUnit;
    if (presentation != nullptr) {
        presentation->Append(new CCmdMoveLocation(&lying, start, end, delay, arrival, 0));
        presentation->Append(new CCmdSetVisibility(&lying, false, arrival));
    }
    CDungeonMap* map = GetActorWorld().GetMap();
    // Use has already returned if there is no map. What counts is the room of the user's cell; a
    // cell outside any room is not a shop.
    const CRoom* room = map->GetRoom(map->GetRoomIndex(to.x, to.y));
    if (item->IsForSale() && (room == nullptr || room->kind != eRoomType::Shop)) {
        // Carried out of the shop: the ware is the thief's now.
        item->ClearForSale();
        GetActorWorld().PlayVoice(kTheftVoice);
    }
    if (item->Category() == eItemCategory::Trap) {
        // A trap goes off on the user instead of going inside, so it costs a use like an empty
        // pull.
        object->OnTrapStepped(user, true);
        SpendUse(commands, arrival);
        return;
    }
    if (item->Category() == eItemCategory::Power) {
        item->Use(commands, &user, nullptr, arrival);
        // Queued after Use, so commands that Use added for the same moment come before the item is
        // deleted.
        commands.AddCall([item] { Delete(item); }, arrival);
        ShrinkCapacity();
        RefreshDisplayName();
        return;
    }
    commands.AddCall(
        [this, item] {
            // The stored item fills a slot, so capacity is not lowered as well: capacity 4 with 1
            // item goes from 3 free slots to 2.
            TryInsert(item);
            RefreshDisplayName();
        },
        arrival);
    ChargeUseFeeLater(commands, *this, arrival);
}

void MonsterSukima::Use(ItemCommandList& commands, IItemOwner* user, IItemImpl*, float delay) {
    OnBreak(commands, user, CellOf(user), delay);
}

// Creates up to Capacity() enemies, at most one per cell, starting at the given cell and moving
// outwards. With no enemy row left, no map or no presentation, only the log line appears.
void MonsterSukima::OnBreak(ItemCommandList& commands, IItemOwner*, TaPoint cell, float delay) {
    CDungeonMap* map = GetActorWorld().GetMap();
    CCommandController* presentation = commands.Presentation();
    const IConsumableWorld& world = GetConsumableWorld();
    std::vector<FloorEnemyRow> rows = world.FloorEnemies();
    std::erase_if(rows, [&world](const FloorEnemyRow& row) { return row.type == world.BarredEnemyType(); });
    if (rows.empty() || map == nullptr || presentation == nullptr) {
        commands.AddLog(kNothingHappened, delay);
        return;
    }
    // The order matters: index 0 is the cell itself, 1 to 8 its neighbours, 9 to 12 the cells two
    // steps away in a straight line. The shuffles below work on exactly these ranges, so near
    // cells are tried before far ones.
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
    ShuffleForward(std::span<TaPoint>(offsets.data() + 1, 8), Random());
    ShuffleForward(std::span<TaPoint>(offsets.data() + 9, 4), Random());
    std::vector<const FloorEnemyRow*> candidates;
    for (const FloorEnemyRow& row : rows) {
        // These point into rows, which must not change from here on.
        candidates.push_back(&row);
    }
    int left = Capacity();
    for (const TaPoint offset : offsets) {
        if (left <= 0) {
            break;
        }
        // The kinds are shuffled anew for each cell and tried in turn until one can be created
        // there. If none can, the cell is passed over and the count left stays the same.
        ShuffleForward(std::span<const FloorEnemyRow*>(candidates), Random());
        for (const FloorEnemyRow* row : candidates) {
            IGameObj* enemy = map->CreateActor(row->rank, row->type, eActorCategory::Enemy, row->level,
                                               {cell.x + offset.x, cell.y + offset.y}, 0);
            if (enemy == nullptr) {
                continue;
            }
            // The enemy exists at once but stays hidden until the delay, when the effect plays.
            enemy->SetVisible(false);
            presentation->Append(new CCmdSetVisibility(enemy, true, delay));
            PushTargetEffect(*presentation, enemy, delay, false);
            --left;
            break;
        }
    }
}
