// The special rooms of a floor: monster houses, the shop and buried-treasure rooms.
#include <algorithm>
#include <numeric>
#include <span>

#include "dungeon/population/FloorPopulation.h"
#include "dungeon/population/PopulationServices.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "map/GameObjManager.h"
#include "map/Shuffle.h"
#include "persist/GameData.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "world/DungeonPackage.h"

namespace {

// Partner flags from this index up count as set without asking the progress record.
constexpr int kOpenFlagIndex = 119;

// Room bounds are inclusive: left 4 and right 8 make a width of 5.
int Width(const CRoom& room) {
    return room.right - room.left + 1;
}

int Height(const CRoom& room) {
    return room.bottom - room.top + 1;
}

// Both sides must be at least 4 and one of them at least 5, so 4 by 5 fits and 4 by 4 does not.
bool ShopFits(const CRoom& room) {
    const int width = Width(room);
    const int height = Height(room);
    return width > 3 && height > 3 && !(width <= 4 && height <= 4);
}

}  // namespace

// Collects the room's floor cells that pass the test, row by row from the top left. The test is
// only run on existing floor cells, so it needs no null or wall check. The list is a snapshot:
// things placed later do not remove cells from it.
std::vector<TaPoint> CFloorPopulation::RoomCells(const CRoom& room,
                                                 const std::function<bool(const CCell&)>& test) const {
    std::vector<TaPoint> cells;
    for (int y = room.top; y <= room.bottom; ++y) {
        for (int x = room.left; x <= room.right; ++x) {
            const CCell* cell = services_.map->GetCell(x, y);
            if (cell != nullptr && cell->IsFloor() && test(*cell)) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

std::vector<TaPoint> CFloorPopulation::Shuffled(std::vector<TaPoint> cells) {
    ShuffleForward(std::span<TaPoint>(cells), random_);
    return cells;
}

// Rolls a count from the first row whose area range holds the room's area, both ends included.
// With no such row, or when that row's roll is negative, the fallback range is rolled instead;
// later rows are not tried. The result can still be negative if the fallback allows it, so callers
// test for that.
int CFloorPopulation::RollRoomCount(const std::vector<CountRangeRow>& table, CountRange fallback, int area) {
    for (const CountRangeRow& row : table) {
        if (row.first <= area && area <= row.last) {
            const int count = random_.NextInt(row.min, row.max);
            if (count >= 0) {
                return count;
            }
            break;
        }
    }
    return random_.NextInt(fallback.min, fallback.max);
}

// An empty list means the floor's own drop table for the group. A list that has rows, but none for
// this floor, gives an empty result and not the group's table. The references point into the given
// rows, which must outlive them.
ItemRowRefs CFloorPopulation::RowsOrGroup(const ItemRows& rows, int group) const {
    if (rows.empty()) {
        return services_.package->GetFloorDropTable(group);
    }
    ItemRowRefs refs;
    for (const ItemSpawnRow& row : rows) {
        if (row.HoldsFloor(FloorNumber())) {
            refs.push_back(&row);
        }
    }
    return refs;
}

// Turns a normal or already marked room into a monster house and fills it: partners, enemies,
// items with traps, then terrain features. True means the room was converted, even if little or
// nothing could be placed in it.
bool CFloorPopulation::MakeMonsterHouse(int roomIndex) {
    CRoom* room = services_.map->GetRoom(roomIndex);
    if (room == nullptr || (room->kind != eRoomType::Normal && room->kind != eRoomType::MonsterHouse)) {
        return false;
    }
    // During a theft the first row is used outright and no pick is made.
    const int row = services_.run->IsTheft() ? 0 : services_.package->PickMonsterHouse();
    const MonsterHouseDesc* desc = services_.package->GetMonsterHouseDesc(row);
    if (desc == nullptr) {
        // A room marked as a monster house in advance goes back to normal when there is no
        // description to fill it from.
        room->kind = eRoomType::Normal;
        return false;
    }
    room->kind = eRoomType::MonsterHouse;
    const int area = Width(*room) * Height(*room);
    const IMapLandforms& landforms = *services_.map->GetServices().landforms;
    // Creatures need a cell without an actor, and any feature there must allow actors; items need
    // a cell with neither an item nor a feature. The two lists are built separately, so a creature
    // and an item may share a cell.
    std::vector<TaPoint> creaturePlaces = RoomCells(*room, [&](const CCell& cell) {
        const IGameObj* feature = cell.GetOccupant(eGameObjType::Landform);
        return cell.GetOccupant(eGameObjType::Actor) == nullptr &&
               (feature == nullptr || landforms.AllowsActor(*feature));
    });
    std::vector<TaPoint> itemPlaces = RoomCells(*room, [](const CCell& cell) {
        return cell.GetOccupant(eGameObjType::Item) == nullptr &&
               cell.GetOccupant(eGameObjType::Landform) == nullptr;
    });
    creaturePlaces = Shuffled(std::move(creaturePlaces));
    itemPlaces = Shuffled(std::move(itemPlaces));
    const IGameObj* player = services_.map->GetPlayer();
    // The inhabitants sleep unless the player already stands in this room. A floor without a
    // player counts as the player being elsewhere.
    const bool sleep =
        player == nullptr ||
        services_.map->GetRoomIndex(player->GetCellPosition().x, player->GetCellPosition().y) != roomIndex;
    // This index is shared: partners take the first shuffled places and the enemies go on after
    // them, so no place is handed out twice.
    std::size_t next = 0;
    PlaceMonsterHousePartners(*desc, creaturePlaces, next, sleep);
    PlaceMonsterHouseEnemies(*desc, creaturePlaces, next, area, sleep);
    PlaceMonsterHouseItems(*desc, itemPlaces, area);
    PlaceMonsterHouseLandforms(*desc, *services_.map->GetRoom(roomIndex), area);
    services_.run->SetMonsterHouseRow(row);
    return true;
}

// Tries each listed partner once, in list order, until the places run out. A place is used up only
// when a partner passes every test and the chance roll; no partners appear on a solo route.
void CFloorPopulation::PlaceMonsterHousePartners(const MonsterHouseDesc& desc, std::vector<TaPoint>& places,
                                                 std::size_t& next, bool sleep) {
    if (services_.run->IsSoloRoute()) {
        return;
    }
    for (const MonsterHouseNpc& npc : desc.npcs) {
        if (next >= places.size()) {
            return;
        }
        const bool flagged = npc.flag >= kOpenFlagIndex || services_.progress->IsGlobalFlagSet(npc.flag);
        const bool known = services_.progress->FindActorEntry(npc.type) != nullptr;
        // With onlyNew set, the partner must have no entry in the progress record; without it, an
        // entry is required. Equal values therefore mean a mismatch. Someone already in the party
        // is passed over in either case.
        if (!flagged || known == npc.onlyNew || party_.FindPartyMember(npc.type) != nullptr) {
            continue;
        }
        // The roll runs from 0 to 99: a chance of 30 succeeds on 0 to 29, 100 always succeeds and
        // 0 never does.
        if (static_cast<int>(random_.Next() % 100) >= npc.chance) {
            continue;
        }
        IGameObj* partner = SpawnPartnerNpc(npc.type, places[next++]);
        if (partner != nullptr && sleep) {
            services_.actors->AddCondition(*partner, eConditionType::Slumber);
        }
    }
}

void CFloorPopulation::PlaceMonsterHouseEnemies(const MonsterHouseDesc& desc,
                                                const std::vector<TaPoint>& places, std::size_t& next,
                                                int area, bool sleep) {
    const int count = RollRoomCount(desc.enemyCountTable, desc.enemyCount, area);
    if (count <= 0) {
        return;
    }
    const int eradicated = services_.run->EradicatedType();
    std::vector<MonsterHouseEnemy> candidates;
    // The house's own list replaces the floor's enemies when it has entries. The eradicated type
    // is dropped from whichever list is used; if that leaves the house's list without candidates,
    // the floor's enemies do not step in.
    if (!desc.enemies.empty()) {
        std::copy_if(desc.enemies.begin(), desc.enemies.end(), std::back_inserter(candidates),
                     [&](const MonsterHouseEnemy& enemy) { return enemy.type != eradicated; });
    } else {
        for (const EnemyRow& row : services_.package->GetFloorDesc().enemies) {
            if (row.type != eradicated) {
                // The candidate's weight is a single byte, so the floor's weight is clamped first;
                // 300 becomes 255, where a plain cast would wrap it to 44.
                candidates.push_back({static_cast<std::uint8_t>(row.type),
                                      static_cast<std::uint8_t>(row.rank),
                                      static_cast<std::uint8_t>(row.level),
                                      static_cast<std::uint8_t>(std::clamp(row.weight, 0, 255))});
            }
        }
    }
    for (int i = 0; i < count && next < places.size(); ++i) {
        // The place is taken before the pick, so a failed pick or spawn uses up both a place and
        // one of the attempts. The count is therefore an upper limit on the enemies that appear.
        const TaPoint place = places[next++];
        const int pick = PickWeightedEntry4(candidates, random_);
        if (pick < 0) {
            continue;
        }
        const MonsterHouseEnemy& enemy = candidates[static_cast<std::size_t>(pick)];
        IGameObj* spawned = SpawnEnemy(enemy.type, enemy.rank, enemy.level, place);
        // The type is checked because the condition is meant for actors and the spawned object may
        // be of another type.
        if (spawned != nullptr && sleep && spawned->GetObjType() == static_cast<int>(eGameObjType::Actor)) {
            services_.actors->AddCondition(*spawned, eConditionType::Slumber);
        }
    }
}

// Items and traps draw from one shuffled list through the shared index. With 10 places, 4 items
// and 8 traps, items use places 0 to 3 and traps get only the 6 that remain.
void CFloorPopulation::PlaceMonsterHouseItems(const MonsterHouseDesc& desc,
                                              const std::vector<TaPoint>& places, int area) {
    std::size_t used = 0;
    const int items = RollRoomCount(desc.itemCountTable, desc.itemCount, area);
    if (items >= 1) {
        const ItemRowRefs rows = RowsOrGroup(desc.items, SpawnItems);
        const IMapItems& contents = *services_.map->GetServices().items;
        for (; used < places.size() && used < static_cast<std::size_t>(items); ++used) {
            IGameObj* placed = PlaceRecord(PickWeighted(rows, random_), places[used], 0);
            if (placed != nullptr) {
                // The map hands out the content as const, so the cast is needed to roll the curse.
                // Only the items get this roll, not the traps below.
                const_cast<IItemImpl*>(contents.ContentOf(*placed))->RollCurse();
            }
        }
    }
    const int traps = RollRoomCount(desc.trapCountTable, desc.trapCount, area);
    if (traps <= 0) {
        return;
    }
    const ItemRowRefs rows = RowsOrGroup(desc.traps, SpawnTraps);
    for (int i = 0; i < traps && used < places.size(); ++i, ++used) {
        const TaPoint place = places[used];
        // Traps are kept off door cells. A skipped door still uses up one attempt, so fewer traps
        // than rolled may be laid.
        if (services_.map->GetCell(place.x, place.y)->GetKind() == eCellType::Door) {
            continue;
        }
        PlaceRecord(PickWeighted(rows, random_), place, 0);
    }
}

void CFloorPopulation::PlaceMonsterHouseLandforms(const MonsterHouseDesc& desc, const CRoom& room, int area) {
    const int count = RollRoomCount(desc.landformCountTable, desc.landformCount, area);
    if (count <= 0) {
        return;
    }
    // The cells are gathered anew because items and traps have been laid since the caller built
    // its lists; their cells must drop out here.
    const std::vector<TaPoint> cells = Shuffled(RoomCells(room, [](const CCell& cell) {
        return cell.GetOccupant(eGameObjType::Item) == nullptr &&
               cell.GetOccupant(eGameObjType::Landform) == nullptr;
    }));
    const ItemRowRefs rows = RowsOrGroup(desc.landforms, SpawnLandforms);
    for (std::size_t i = 0; i < cells.size() && i < static_cast<std::size_t>(count); ++i) {
        const ItemSpawnRow* record = PickWeighted(rows, random_);
        if (record != nullptr) {
            services_.map->CreateLandform(record->kind, cells[i], 0);
        }
    }
}

namespace {

// Whether a ShopTable row can be picked for the floor, without drawing.
bool ShopRowAvailable(const DungeonPackage& package) {
    const int rows = static_cast<int>(package.GetSpawnTables().shops.size());
    for (const WeightedChoice& choice : package.GetFloorDesc().shopChoices) {
        // Only choices that point at an existing shop row count, so a list made up of bad indices
        // is the same as no available shop.
        if (choice.value >= 0 && choice.value < rows) {
            return true;
        }
    }
    // A floor with a list of its own is judged by that list alone. The dungeon's choices are
    // consulted only when the floor has none.
    if (!package.GetFloorDesc().shopChoices.empty()) {
        return false;
    }
    for (const RangedChoice& choice : package.GetDungeonDesc().shopChoices) {
        if (choice.weight > 0 && choice.HoldsFloor(package.GetFloorNumber()) && choice.index >= 0 &&
            choice.index < rows) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Answers whether the room may become a shop, without changing the map or drawing random numbers.
// It allows one shop room at a time and refuses a room with stairs in it. MakeShopRoom does not
// repeat those two checks, so a caller that needs them has to ask here first.
bool CFloorPopulation::CanMakeShop(int roomIndex) const {
    CRoom* room = services_.map->GetRoom(roomIndex);
    if (room == nullptr || shop_.HasRoom() || !ShopRowAvailable(*services_.package) ||
        (room->kind != eRoomType::Normal && room->kind != eRoomType::Shop) || !ShopFits(*room)) {
        return false;
    }
    const IMapItems& items = *services_.map->GetServices().items;
    for (IGameObj* object : services_.map->GetServices().objects->GetObjects(eGameObjType::Item)) {
        const IItemImpl* content = items.ContentOf(*object);
        const TaPoint cell = object->GetCellPosition();
        if (content != nullptr && items.CategoryOf(*content) == eItemCategory::Stair &&
            room->Contains(cell.x, cell.y, 0)) {
            return false;
        }
    }
    return true;
}

// Posts one keeper at the stairs or warp trap inside the room, or else one at each entrance,
// numbered from 0. Stairs win over a warp trap; the first stairs found are kept, while of several
// warp traps the last one counts.
void CFloorPopulation::PlaceShopKeepers(int roomIndex, const CRoom& room) {
    const IMapItems& items = *services_.map->GetServices().items;
    std::optional<TaPoint> stairs;
    std::optional<TaPoint> warp;
    for (IGameObj* object : services_.map->GetServices().objects->GetObjects(eGameObjType::Item)) {
        const IItemImpl* content = items.ContentOf(*object);
        const TaPoint cell = object->GetCellPosition();
        if (content == nullptr || !room.Contains(cell.x, cell.y, 0)) {
            continue;
        }
        if (items.CategoryOf(*content) == eItemCategory::Stair && !stairs) {
            stairs = cell;
        } else if (items.CategoryOf(*content) == eItemCategory::Trap && items.KindOf(*content) == kWarpTrap) {
            warp = cell;
        }
    }
    // The counter takes the room even when there is no entrance, and so no keeper, to follow.
    shop_.TakeRoom(roomIndex);
    if (stairs || warp) {
        shop_.CreateKeeper(0, stairs ? *stairs : *warp);
        return;
    }
    const std::vector<TaPoint> entrances = room.entrances;
    for (std::size_t i = 0; i < entrances.size(); ++i) {
        shop_.CreateKeeper(static_cast<int>(i), entrances[i]);
    }
}

// Lays the wares in a centred block of at most 3 by 3 that leaves a free border. A room 4 wide and
// 5 high gives 2 columns and up to 3 rows, a capacity of 6; one of 5 by 5 or more gives 9.
void CFloorPopulation::PlaceShopWares(const ShopDesc& desc, const CRoom& room) {
    const int width = Width(room);
    const int height = Height(room);
    const int columns = std::min(width - 2, 3);
    const int capacity = columns * std::min(height - 2, 3);
    std::vector<WeightedChoice> fitting;
    // Counts above the capacity are dropped before the weights are summed, so the remaining ones
    // keep their odds relative to each other. If none is left, the capacity itself is used.
    std::copy_if(desc.itemCount.begin(), desc.itemCount.end(), std::back_inserter(fitting),
                 [&](const WeightedChoice& choice) { return choice.value <= capacity; });
    const int total =
        std::accumulate(fitting.begin(), fitting.end(), 0,
                        [](int sum, const WeightedChoice& choice) { return sum + choice.weight; });
    int wares = capacity;
    if (total > 0) {
        // Weighted pick by subtraction: with weights 2 and 3 the roll is 0 to 4. A roll of 1 takes
        // the first count; a roll of 3 fails there, becomes 1, and takes the second.
        int roll = static_cast<int>(random_.Next() % static_cast<std::uint32_t>(total));
        for (const WeightedChoice& choice : fitting) {
            if (roll < choice.weight) {
                wares = choice.value;
                break;
            }
            roll -= choice.weight;
        }
    }
    const ItemRowRefs rows = RowsOrGroup(desc.items, SpawnItems);
    if (rows.empty() || columns <= 0) {
        return;
    }
    // Only full rows are laid: 7 wares in 3 columns make 2 rows, so 6 cells. Fewer wares than
    // columns make no row at all.
    const int gridRows = std::max(wares, 0) / columns;
    // The two bits decide to which side an odd spare cell goes. Width 6 with 3 columns leaves 3
    // spare: (3 + 0) / 2 starts the block 1 cell in, (3 + 1) / 2 starts it 2 cells in. With an
    // even spare the bit changes nothing.
    const int b1 = random_.NextBool() ? 1 : 0;
    const int b2 = random_.NextBool() ? 1 : 0;
    const int left = room.left + (width - columns + b1) / 2;
    const int top = room.top + (height - gridRows + b2) / 2;
    const IMapLandforms& landforms = *services_.map->GetServices().landforms;
    const IMapItems& items = *services_.map->GetServices().items;
    for (int y = top; y < top + gridRows; ++y) {
        for (int x = left; x < left + columns; ++x) {
            // The record is picked before the cell is checked, so a blocked cell loses its ware;
            // it is not moved to another cell.
            const ItemSpawnRow* record = PickWeighted(rows, random_);
            const CCell* cell = services_.map->GetCell(x, y);
            const IGameObj* feature = cell == nullptr ? nullptr : cell->GetOccupant(eGameObjType::Landform);
            if (record == nullptr || cell == nullptr || !cell->IsFloor() ||
                cell->GetOccupant(eGameObjType::Item) != nullptr ||
                (feature != nullptr && !landforms.AcceptsItems(*feature))) {
                continue;
            }
            IGameObj* placed = PlaceRecord(record, {x, y}, 0);
            if (placed == nullptr) {
                continue;
            }
            auto* ware = const_cast<IItemImpl*>(items.ContentOf(*placed));
            // Only wares that can be sold are marked for sale, but the curse is rolled for every
            // ware laid.
            if (ware->CanSell()) {
                ware->SetForSale();
            }
            ware->RollCurse();
        }
    }
}

// Converts the room and then posts keepers and lays wares. A description is picked only when the
// room's kind fits, so an unsuitable room costs no pick. On failure a room marked as a shop in
// advance becomes normal again.
bool CFloorPopulation::MakeShopRoom(int roomIndex) {
    CRoom* room = services_.map->GetRoom(roomIndex);
    if (room == nullptr) {
        return false;
    }
    const bool kindFits = room->kind == eRoomType::Normal || room->kind == eRoomType::Shop;
    const ShopDesc* desc = kindFits ? services_.package->PickShopDesc() : nullptr;
    if (desc == nullptr || !ShopFits(*room)) {
        if (room->kind == eRoomType::Shop) {
            room->kind = eRoomType::Normal;
        }
        return false;
    }
    room->kind = eRoomType::Shop;
    // Keepers and wares both work from this copy, so the bounds and entrances they use stay the
    // same while the map is being changed.
    const CRoom shopRoom = *room;
    PlaceShopKeepers(roomIndex, shopRoom);
    PlaceShopWares(*desc, shopRoom);
    return true;
}

// Makes a treasure room around a warp trap: the trap goes down first, and only once it stands does
// the room change kind and receive features and items.
bool CFloorPopulation::MakeTreasureRoom(int roomIndex) {
    CRoom* room = services_.map->GetRoom(roomIndex);
    if (room == nullptr) {
        return false;
    }
    const TreasureDesc* desc = services_.package->PickTreasureDesc();
    if (desc == nullptr) {
        if (room->kind == eRoomType::BuriedTreasure) {
            room->kind = eRoomType::Normal;
        }
        return false;
    }
    const IMapLandforms& landforms = *services_.map->GetServices().landforms;
    const auto takesItem = [&](const CCell& cell) {
        const IGameObj* feature = cell.GetOccupant(eGameObjType::Landform);
        return cell.GetOccupant(eGameObjType::Item) == nullptr &&
               (feature == nullptr || landforms.AcceptsItems(*feature));
    };
    const std::vector<TaPoint> candidates = RoomCells(*room, takesItem);
    if (candidates.empty()) {
        return false;
    }
    // The empty list was ruled out above, so the modulo never divides by zero.
    const TaPoint trapCell = candidates[random_.Next() % static_cast<std::uint32_t>(candidates.size())];
    IItemImpl* trap = services_.items->CreateItem(eItemCategory::Trap, kWarpTrap);
    if (trap == nullptr || services_.map->PlaceItem(trapCell, trap, 0) == nullptr) {
        return false;
    }
    // The room is looked up again after the placement, so the code does not depend on the earlier
    // pointer outliving a change to the map.
    room = services_.map->GetRoom(roomIndex);
    room->kind = eRoomType::BuriedTreasure;
    const CRoom treasure = *room;
    // The list is tested before RowsOrGroup is called, so here an empty list means no features,
    // not the floor's group table. The same holds for the items below.
    if (!desc->landforms.empty() && desc->landformCount.max >= 1) {
        const std::vector<TaPoint> cells = Shuffled(RoomCells(
            treasure, [](const CCell& cell) { return cell.GetOccupant(eGameObjType::Landform) == nullptr; }));
        const ItemRowRefs rows = RowsOrGroup(desc->landforms, SpawnLandforms);
        if (!rows.empty()) {
            // The roll is capped at the number of free cells, which keeps the index below in
            // range. A failed pick leaves its cell empty.
            const int count = std::min(random_.NextInt(desc->landformCount.min, desc->landformCount.max),
                                       static_cast<int>(cells.size()));
            for (int i = 0; i < count; ++i) {
                const ItemSpawnRow* record = PickWeighted(rows, random_);
                if (record != nullptr) {
                    services_.map->CreateLandform(record->kind, cells[static_cast<std::size_t>(i)], 0);
                }
            }
        }
    }
    if (!desc->items.empty()) {
        const ItemRowRefs rows = RowsOrGroup(desc->items, SpawnItems);
        const IMapItems& items = *services_.map->GetServices().items;
        // The cells are gathered again, so the trap's own cell and those whose new feature refuses
        // items fall out. Each cell left gets one try at an item; no count is rolled.
        for (const TaPoint cell : RoomCells(treasure, takesItem)) {
            IGameObj* placed = PlaceRecord(PickWeighted(rows, random_), cell, 0);
            if (placed != nullptr) {
                const_cast<IItemImpl*>(items.ContentOf(*placed))->RollCurse();
            }
        }
    }
    return true;
}
