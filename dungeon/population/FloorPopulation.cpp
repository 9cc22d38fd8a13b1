/*
 * Fills a floor with its player, partners, characters, enemies, items and terrain features, and
 * later adds reinforcements turn by turn. A new floor places the player first, then the special
 * rooms, then everything scattered over the floor, and stocks the shop only after the floor
 * scripts have run. Enemies from the first filling and from reinforcements both pass through
 * SpawnEnemy, which may return a floor item hiding the enemy instead of an actor, so callers test
 * the object type before treating it as one. Random choices made here draw from the map's own
 * generator, so adding or reordering draws changes the results that follow.
 */
#include "dungeon/population/FloorPopulation.h"

#include <algorithm>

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

constexpr int kReinforcementTries = 8;
constexpr int kWarpGenerator = 10;

bool IsDisguiseCategory(int category) {
    return category == eItemCategory::Food || category == eItemCategory::Drug ||
           category == eItemCategory::Card || category == eItemCategory::Orb;
}

}  // namespace

// Walks the list, taking each weight off the roll until the roll falls inside one. With weights 2,
// 0 and 3 the total is 5; a roll of 2 becomes 0 after the first entry, is not below the second's
// 0, and is below 3, giving index 2. A zero weight is thus never chosen unless all are zero, when
// every entry is equally eligible. An empty list uses no draw.
int PickWeightedEntry4(const std::vector<MonsterHouseEnemy>& entries,
                       Talos::Random::ITalosRandomGenerator& random) {
    const int count = static_cast<int>(entries.size());
    if (count <= 0) {
        return -1;
    }
    std::uint32_t total = 0;
    for (const MonsterHouseEnemy& entry : entries) {
        total += entry.weight;
    }
    if (total == 0) {
        return static_cast<int>(random.Next() % static_cast<std::uint32_t>(count));
    }
    std::uint32_t roll = random.Next() % total;
    for (int i = 0; i < count; ++i) {
        if (roll < entries[static_cast<std::size_t>(i)].weight) {
            return i;
        }
        roll -= entries[static_cast<std::size_t>(i)].weight;
    }
    // The roll is below the total, so the loop has already returned; this only gives the function
    // a result on every path.
    return count - 1;
}

CFloorPopulation::CFloorPopulation(const ShopServices& services)
    : services_(services), random_(*services.map->GetServices().random), shop_(services), party_(services) {
    // The map holds a callback into this object, so the destructor has to take it back, and
    // copying is disabled to keep the captured pointer right.
    services_.map->SetShopWareSource([this] { return shop_.StockIds(); });
}

CFloorPopulation::~CFloorPopulation() {
    services_.map->SetShopWareSource(nullptr);
}

bool CFloorPopulation::IsFloorType(int type) const {
    return services_.map->GetFloorType() == type;
}

int CFloorPopulation::FloorNumber() const {
    // The run counts floors from 0, while pending items are looked up by a number starting at 1.
    return services_.run->FloorIndex() + 1;
}

void CFloorPopulation::PopulateNewFloor(const std::function<void()>& runFloorScripts,
                                        lua_State* merchandise) {
    PlacePlayerAndParty();
    PopulateFreshFloor();
    // The script callback may be empty. It runs before StockShop, which reads the wares from the
    // script state.
    if (runFloorScripts) {
        runFloorScripts();
    }
    StockShop(merchandise);
}

void CFloorPopulation::PopulateFreshFloor() {
    PopulateRooms(false);
    PlaceNpcsAndEnemies();
    // Items and the groups from SpawnMoney to SpawnPartner keep out of the shop and treasure
    // rooms. Traps and terrain features are placed without that restriction.
    PlaceFloorItems(SpawnItems, kOutsideSpecialRooms);
    for (int group = SpawnMoney; group <= SpawnPartner; ++group) {
        PlaceFloorItems(group, kOutsideSpecialRooms);
    }
    PlaceFloorItems(SpawnTraps, 0);
    PlaceLandforms();
}

void CFloorPopulation::StockShop(lua_State* merchandise) {
    shop_.CreateMerchandise(merchandise);
}

void CFloorPopulation::PopulateResumedFloor() {
    // The saved ware ids are relinked first, and the pass over the rooms then only sets up shops,
    // leaving the restored floor's other contents alone.
    const std::vector<std::uint32_t> ids = services_.map->GetShopWareIds();
    shop_.RelinkStock(ids);
    PopulateRooms(true);
}

bool CFloorPopulation::PlacePlayerAndParty() {
    CDungeonMap& map = *services_.map;
    // The shop object outlives a floor, so the stock and state of the previous one must go before
    // anything new is placed.
    shop_.Clear();
    TaPoint start{services_.package->GetFloorDesc().playerX, services_.package->GetFloorDesc().playerY};
    if (map.GetPlayer() == nullptr) {
        IGameObj* player = map.CreateActor(1, services_.progress->head.player_type, eActorCategory::Player, 1,
                                           start, kOutsideSpecialRooms);
        map.SetPlayer(player);
        if (player == nullptr) {
            return false;
        }
        map.MarkSeen(player->GetCellPosition(), std::nullopt);
        // Partners join at the start only from the first partner dungeon on, and not on a solo
        // route.
        if (services_.run->DungeonIndex() < services_.run->FirstPartnerDungeon() ||
            services_.run->IsSoloRoute()) {
            return false;
        }
        // Iterates over a copy, so the loop stays valid even if creating a friend changes the
        // saved party list.
        const std::vector<std::uint16_t> types = services_.progress->partyTypes;
        for (std::uint16_t type : types) {
            IGameObj* partner = party_.CreateFriend(type);
            // In a stronghold the partners are still created, so they belong to the party, but are
            // taken off the floor at once.
            if (partner != nullptr && IsFloorType(eFloorType::Stronghold)) {
                map.InactivateObject(*partner);
            }
        }
        return false;
    }
    IGameObj& player = *map.GetPlayer();
    if (map.FindPlacement(start, player, kOutsideSpecialRooms)) {
        map.PlaceObject(start.x, start.y, player);
        map.MarkSeen(start, std::nullopt);
        services_.actors->UpdateCurrentRoom(player);
    }
    if (IsFloorType(eFloorType::Stronghold)) {
        return true;
    }
    // The longer side of the map as radius reaches every cell from wherever the player stands: a
    // map of 40 by 30 is searched out to 40.
    const int radius = std::max(map.GetWidth(), map.GetHeight());
    for (IGameObj* partner : map.GetParty()) {
        TaPoint cell;
        // A partner with no hit points left, or with no free cell to stand on, is set inactive
        // rather than placed.
        if (services_.actors->HitPoints(*partner) <= 0 ||
            !map.FindFreeCellAround(cell, *partner, radius, player.GetCellPosition(), true)) {
            map.InactivateObject(*partner);
            continue;
        }
        map.PlaceObject(cell.x, cell.y, *partner);
        map.MarkSeen(cell, std::nullopt);
        services_.actors->UpdateCurrentRoom(*partner);
    }
    return true;
}

void CFloorPopulation::PutWarpTrap(const CRoom& room) {
    IItemImpl* trap = services_.items->CreateItem(eItemCategory::Trap, kWarpTrap);
    if (trap == nullptr) {
        return;
    }
    TaPoint cell;
    // The trap exists before its cell is known, so a room without a free cell means the trap must
    // be removed again.
    if (!services_.map->PickFreeCellInRect(cell, nullptr, {room.left, room.top, room.right, room.bottom},
                                           0)) {
        services_.items->RemoveItem(trap, false);
        return;
    }
    // A trap that cannot lie there goes back with its item object.
    services_.map->PlaceItem(cell, trap, 0);
}

bool CFloorPopulation::PopulateRooms(bool shopsOnly) {
    CDungeonMap& map = *services_.map;
    const int count = static_cast<int>(map.GetRooms().size());
    for (int i = 0; i < count; ++i) {
        // The kind is copied and the room is looked up by index, so no reference into the room
        // list is held across the calls that fill rooms.
        const eRoomType::Value kind = map.GetRooms()[static_cast<std::size_t>(i)].kind;
        if (shopsOnly) {
            if (kind == eRoomType::Shop) {
                shop_.SetUp(i);
            }
            continue;
        }
        // On floors of this generator every room gets a warp trap, special rooms included, before
        // its own contents are made.
        if (map.GetGeneratorUsed() == kWarpGenerator) {
            PutWarpTrap(map.GetRooms()[static_cast<std::size_t>(i)]);
        }
        if (kind == eRoomType::MonsterHouse) {
            MakeMonsterHouse(i);
        } else if (kind == eRoomType::Shop) {
            MakeShopRoom(i);
        } else if (kind == eRoomType::BuriedTreasure) {
            MakeTreasureRoom(i);
        }
    }
    return true;
}

void CFloorPopulation::MaybeDoze(IGameObj& actor) {
    const TaPoint cell = actor.GetCellPosition();
    const CCell* at = services_.map->GetCell(cell.x, cell.y);
    if (at == nullptr || at->GetRoomIndex() < 0 || at->GetKind() == eCellType::Door) {
        return;
    }
    // The draw is 0 to 99, so a rate of 0 never dozes, 100 always does, and 30 does for draws 0 to
    // 29. Actors outside a room or on a door use no draw.
    if (static_cast<int>(random_.Next() % 100) < services_.actors->DozingRate(actor)) {
        services_.actors->AddCondition(actor, eConditionType::Dozing);
    }
}

// Counts actors only; an enemy hidden in a floor item does not take up room under the floor's
// maximum until it is an actor.
int CFloorPopulation::CountEnemies() const {
    int count = 0;
    for (IGameObj* actor : services_.map->GetServices().objects->GetObjects(eGameObjType::Actor)) {
        count += services_.actors->CategoryOf(*actor) == eActorCategory::Enemy ? 1 : 0;
    }
    return count;
}

bool CFloorPopulation::PlaceNpcsAndEnemies() {
    CDungeonMap& map = *services_.map;
    const FloorDesc& floor = services_.package->GetFloorDesc();
    for (const NpcRow& row : floor.npcs) {
        IGameObj* npc =
            map.CreateActor(row.rank, row.type, eActorCategory::NonPlayer, row.level, {row.x, row.y}, 0);
        if (npc != nullptr) {
            services_.actors->Face(*npc, row.direction);
            // The handles let SpawnPartnerNpc find characters already on the floor and refuse a
            // second one of the same type.
            map.NpcHandles().push_back(static_cast<std::uint32_t>(npc->GetId()));
        }
    }
    if (floor.enemies.empty()) {
        return true;
    }
    // Enemies already present, such as those of special rooms, count against the maximum. With 6
    // initial, a maximum of 10 and 7 present, 3 are added; a negative result adds none.
    const int count = std::min(floor.initEnemyCount, floor.maxEnemyCount - CountEnemies());
    for (int i = 0; i < count; ++i) {
        const int index = services_.package->PickEnemyRow();
        if (index < 0) {
            break;
        }
        const EnemyRow row = floor.enemies[static_cast<std::size_t>(index)];
        IGameObj* enemy = SpawnEnemy(row.type, row.rank, row.level, {row.x, row.y});
        // A failed spawn is not retried and uses up one of the count. A disguised enemy is an item
        // and cannot doze.
        if (enemy != nullptr && enemy->GetObjType() == static_cast<int>(eGameObjType::Actor)) {
            MaybeDoze(*enemy);
        }
    }
    return true;
}

IGameObj* CFloorPopulation::SpawnDisguised(TaPoint position, int rank, int level) {
    // Only food, drugs, cards and orbs from this floor's own item table serve as disguises, so the
    // fake matches what can really lie here.
    ItemRowRefs rows;
    for (const ItemSpawnRow* row : services_.package->GetFloorDropTable(SpawnItems)) {
        if (IsDisguiseCategory(row->category)) {
            rows.push_back(row);
        }
    }
    const ItemSpawnRow* row = PickWeighted(rows, random_);
    IItemImpl* item = row == nullptr ? nullptr : services_.items->CreateItemFromRecord(*row);
    if (item == nullptr) {
        return nullptr;
    }
    IGameObj* placed = services_.map->PlaceItem(position, item, 0);
    if (placed != nullptr) {
        // The item keeps the hidden enemy's rank (in its hidden-type slot: the type is always the
        // disguising enemy's) and level, so that revealing it makes the enemy the entry asked for.
        item->SetHiddenEnemy(rank, level);
        item->RollCurse();
    }
    return placed;
}

IGameObj* CFloorPopulation::SpawnEnemy(int type, int rank, int level, TaPoint position) {
    // A negative value means no type has been eradicated.
    const int eradicated = services_.run->EradicatedType();
    if (eradicated >= 0 && type == eradicated) {
        return nullptr;
    }
    if (type == kDisguisingEnemy) {
        const int floorRate = services_.package->GetFloorDesc().mimicRate;
        // A floor rate of 0 or more overrides the route's, so 0 turns disguises off on that floor,
        // while -1 with a route rate of 25 disguises on draws 0 to 24.
        const int rate = floorRate >= 0 ? floorRate : services_.run->RouteMimicRate();
        if (static_cast<int>(random_.Next() % 100) < rate) {
            IGameObj* disguised = SpawnDisguised(position, rank, level);
            // When no disguise can be made or placed, the enemy falls through and appears openly
            // as an actor.
            if (disguised != nullptr) {
                return disguised;
            }
        }
    }
    return services_.map->CreateActor(rank, type, eActorCategory::Enemy, level, position, 0);
}

IGameObj* CFloorPopulation::SpawnPartnerNpc(int type, TaPoint position) {
    CGameObjManager& objects = *services_.map->GetServices().objects;
    for (std::uint32_t id : services_.map->NpcHandles()) {
        const IGameObj* npc = objects.FindObject(static_cast<int>(id));
        // A handle whose object is gone is passed over, so a character that has left the floor
        // does not block a new one.
        if (npc != nullptr && npc->GetObjType() == static_cast<int>(eGameObjType::Actor) &&
            services_.actors->TypeOf(*npc) == type) {
            return nullptr;
        }
    }
    IGameObj* npc = services_.map->CreateActor(2, type, eActorCategory::NonPlayer, 1, position, 0);
    if (npc != nullptr) {
        services_.map->NpcHandles().push_back(static_cast<std::uint32_t>(npc->GetId()));
        services_.actors->SetPartnerEvent(*npc);
    }
    return npc;
}

IGameObj* CFloorPopulation::PlaceRecord(const ItemSpawnRow* record, TaPoint position, int flags) {
    IItemImpl* item = record == nullptr ? nullptr : services_.items->CreateItemFromRecord(*record);
    return item == nullptr ? nullptr : services_.map->PlaceItem(position, item, flags);
}

bool CFloorPopulation::PlaceFloorItems(int group, int flags) {
    // Boss floors get no traps, and PlaceLandforms likewise skips them.
    if (group == SpawnTraps && IsFloorType(eFloorType::Boss)) {
        return true;
    }
    const int count = services_.package->RollGroupCount(group);
    const IMapItems& items = *services_.map->GetServices().items;
    for (int i = 0; i < count; ++i) {
        IGameObj* placed =
            PlaceRecord(PickWeighted(services_.package->GetFloorDropTable(group), random_), {-1, -1}, flags);
        // Only ordinary items and the partner group can come out cursed; the other groups keep the
        // state they were made with.
        if (placed != nullptr && (group == SpawnItems || group == SpawnPartner)) {
            const_cast<IItemImpl*>(items.ContentOf(*placed))->RollCurse();
        }
    }
    // Pending items due on this floor come on top of the rolled count. They are taken in the item
    // pass alone, so one floor filling collects them once, and only on normal floors.
    if (group == SpawnItems && IsFloorType(eFloorType::Normal)) {
        std::vector<IItemImpl*> due;
        services_.items->TakePending(due, FloorNumber());
        for (IItemImpl* item : due) {
            services_.map->PlaceItem({-1, -1}, item, flags);
        }
    }
    return true;
}

bool CFloorPopulation::PlaceLandforms() {
    if (IsFloorType(eFloorType::Boss)) {
        return true;
    }
    const int count = services_.package->RollGroupCount(SpawnLandforms);
    for (int i = 0; i < count; ++i) {
        const ItemSpawnRow* record =
            PickWeighted(services_.package->GetFloorDropTable(SpawnLandforms), random_);
        if (record != nullptr) {
            services_.map->CreateLandform(record->kind, {-1, -1}, 0);
        }
    }
    return true;
}

void CFloorPopulation::SpawnReinforcements(int turn) {
    CDungeonMap& map = *services_.map;
    IGameObj* player = map.GetPlayer();
    // Happens on exactly one turn of the floor, and only if the character is known to the progress
    // data but is not in the party.
    if (services_.run->CollectsPartners() && turn == kCollectTurn &&
        party_.FindPartyMember(kCollectedPartner) == nullptr &&
        services_.progress->FindActorEntry(kCollectedPartner) != nullptr) {
        IGameObj* npc = SpawnPartnerNpc(kCollectedPartner, {-1, -1});
        const int rooms = static_cast<int>(map.GetRooms().size());
        const int playerRoom =
            player == nullptr ? -1
                              : map.GetRoomIndex(player->GetCellPosition().x, player->GetCellPosition().y);
        // At least two rooms are needed, both for somewhere else to go and to keep the modulo
        // below from dividing by zero.
        if (npc != nullptr && rooms >= 2 && playerRoom >= 0) {
            const int c = static_cast<int>(random_.Next() % static_cast<std::uint32_t>(rooms - 1));
            TaPoint cell;
            // The draw covers 0 to rooms minus 2, so stepping past the player's room still gives a
            // valid index. With two rooms and the player in room 0, the draw is 0 and room 1 is
            // used.
            if (map.PickFreeCellInRoom(c == playerRoom ? c + 1 : c, cell, player, RPWithoutTreasure)) {
                map.PlaceObject(cell.x, cell.y, *npc);
            }
        }
    }
    const FloorDesc& floor = services_.package->GetFloorDesc();
    const int interval = floor.enemyPopInterval;
    // The interval test comes first because the modulo needs a nonzero divisor. With an interval
    // of 30, reinforcements are due on turns 29, 59 and 89.
    if (interval <= 0 || turn % interval != interval - 1 || CountEnemies() >= floor.maxEnemyCount ||
        floor.enemies.empty()) {
        return;
    }
    IGameObj* spawned = nullptr;
    // A try can fail, for example when the drawn type is the eradicated one, so up to eight rows
    // are drawn and the first success ends the loop.
    for (int i = 0; i < kReinforcementTries && spawned == nullptr; ++i) {
        const int index = services_.package->PickEnemyRow();
        if (index < 0) {
            return;
        }
        spawned = SpawnEnemy(floor.enemies[static_cast<std::size_t>(index)].type,
                             floor.enemies[static_cast<std::size_t>(index)].rank,
                             floor.enemies[static_cast<std::size_t>(index)].level, {-1, -1});
    }
    if (spawned == nullptr) {
        return;
    }
    // Visibility can be judged only once the object has a position, so it is created first and
    // removed if in view. There is no second try this turn; the next chance is one interval later.
    if (!map.IsOffScreen(*spawned, spawned->GetPixelPosition())) {
        // Reinforcements never appear in view.
        spawned->SetVisible(false);
        map.RemoveObject(*spawned);
        return;
    }
    if (spawned->GetObjType() == static_cast<int>(eGameObjType::Actor)) {
        MaybeDoze(*spawned);
    }
}
