/*
 * Changes the map of a floor in play and settles what happens when the player steps onto an item.
 * Wall breaking goes through BreakWall, which chooses the new cell kind from the cell's room and
 * neighbours and then refreshes the tile. MergeIntoOneRoom rewrites the cells first, then the room
 * list, then the shop keepers, and last the actors' current rooms and the sight, since the later
 * stages rely on the new layout. HandleStepOnItem queues the stairs event, sets a buy prompt, or
 * hands the item to PickUp, which fills the wallet or the bag.
 */
#include "dungeon/population/FloorAlterations.h"

#include <span>

#include "dungeon/population/PopulationServices.h"
#include "item/equipment/OtherItems.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/Shuffle.h"
#include "persist/GameData.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

// Held in 64 bits to match the sum in PickUp, which is capped before it is narrowed to the 32-bit
// wallet.
constexpr std::int64_t kMoneyCap = 999999999;
constexpr int kMoneyKind = 1;
constexpr int kEndowedMoneyKind = 4;

// Looks at the neighbours only, not at the cell's own room index. A direction without a neighbour,
// as at the map's edge, is skipped.
bool TouchesRoom(const CCell& cell) {
    for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
        const CCell* neighbour = cell.GetNeighbour(static_cast<eDirectionType::Value>(d));
        if (neighbour != nullptr && neighbour->GetRoomIndex() >= 0) {
            return true;
        }
    }
    return false;
}

// The line with an item's display name in place of the format's "%s". The display name is mark-up
// already (its icon and colour, a name the player gave escaped inside it): it goes in as it stands.
std::string WithName(const char* format, const std::string& name) {
    // The marker is replaced by hand rather than by a printf call, so a percent sign inside the
    // name is never read as a conversion.
    std::string text(format);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) {
        text.replace(at, 2, name);
    }
    return text;
}

}  // namespace

void CFloorAlterations::RebuildTile(const CCell& cell) {
    CLayer* layer = services_.map->GetFirstLayer();
    if (layer != nullptr) {
        layer->RefreshCellTile(cell, *services_.map->GetServices().random);
    }
}

void CFloorAlterations::BreakWall(int x, int y) {
    CCell* cell = services_.map->GetCell(x, y);
    // HardWall is a different kind and stops here too, so a blast of any radius leaves the frame
    // standing.
    if (cell == nullptr || cell->GetKind() != eCellType::Wall) {
        return;
    }
    // A wall cell may already carry a room index; opening it then extends that room's floor
    // instead of making a passage.
    if (cell->GetRoomIndex() >= 0) {
        cell->SetKind(eCellType::Floor);
    } else {
        cell->SetKind(TouchesRoom(*cell) ? eCellType::Entrance : eCellType::Corridor);
    }
    RebuildTile(*cell);
}

void CFloorAlterations::BreakWalls(TaPoint cell, int radius) {
    for (int y = cell.y - radius; y <= cell.y + radius; ++y) {
        for (int x = cell.x - radius; x <= cell.x + radius; ++x) {
            BreakWall(x, y);
        }
    }
}

void CFloorAlterations::BreakWallsBeside(int direction, TaPoint cell, int count) {
    BreakWall(cell.x, cell.y);
    // Brings any direction into 0 to 7, negative ones included: -1 gives 7. An even direction
    // turns by 2 and an odd one by 3, so both sides always come out even: 0 gives 6 and 2, 1 gives
    // 6 and 4.
    const int d = ((direction % 8) + 8) % 8;
    const int turn = (d % 2) + 2;
    for (int side : {(d - turn + 8) % 8, (d + turn) % 8}) {
        TaPoint at = cell;
        for (int i = 0; i < count; ++i) {
            at = {at.x + kDirectionDx[side], at.y + kDirectionDy[side]};
            // Only the end of the map stops the walk. A cell that BreakWall leaves alone still
            // counts as one of the steps.
            if (services_.map->GetCell(at.x, at.y) == nullptr) {
                break;
            }
            BreakWall(at.x, at.y);
        }
    }
}

void CFloorAlterations::MergeIntoOneRoom() {
    CDungeonMap& map = *services_.map;
    for (int y = 0; y < map.GetHeight(); ++y) {
        for (int x = 0; x < map.GetWidth(); ++x) {
            CCell* cell = map.GetCell(x, y);
            if (cell->GetKind() == eCellType::HardWall) {
                continue;
            }
            cell->SetBorderFlags(static_cast<std::uint8_t>(cell->GetBorderFlags() & ~CellNextToWater));
            cell->SetKind(eCellType::Floor);
            cell->SetRoomIndex(0);
            RebuildTile(*cell);
        }
    }
    bool shop = false;
    bool monsterHouse = false;
    // The old rooms are read before ReplaceRooms discards them, because the shop, the monster
    // house and the index passed to NotifyEnteredRoom all refer to the old list.
    const std::vector<CRoom> rooms = map.GetRooms();
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        shop = shop || rooms[i].kind == eRoomType::Shop;
        if (rooms[i].kind == eRoomType::MonsterHouse) {
            monsterHouse = true;
            // The player counts as having entered each old monster house, wherever it stands.
            if (map.GetPlayer() != nullptr) {
                services_.actors->NotifyEnteredRoom(*map.GetPlayer(), static_cast<int>(i));
            }
        }
    }
    // A shop wins over a monster house, so on a floor with both the merged room is a Shop.
    const auto kind = shop ? eRoomType::Shop : (monsterHouse ? eRoomType::MonsterHouse : eRoomType::Normal);
    map.ReplaceRooms(
        {MakeRoom(kind, 1, 1, std::max(1, map.GetWidth() - 1), std::max(1, map.GetHeight() - 1))});
    if (shop) {
        // The keepers are given the stairs' cells in random order, within room 0, the only room
        // left.
        std::vector<TaPoint> stairs;
        const IMapItems& items = *map.GetServices().items;
        for (IGameObj* object : map.GetServices().objects->GetObjects(eGameObjType::Item)) {
            const IItemImpl* content = items.ContentOf(*object);
            if (content != nullptr && items.CategoryOf(*content) == eItemCategory::Stair) {
                stairs.push_back(object->GetCellPosition());
            }
        }
        ShuffleForward(std::span<TaPoint>(stairs), *map.GetServices().random);
        shop_.RelocateKeepers(0, stairs);
    }
    // Rooms were renumbered under the actors' feet, so each one's current room has to be worked
    // out again after ReplaceRooms.
    for (IGameObj* actor : map.GetServices().objects->GetObjects(eGameObjType::Actor)) {
        services_.actors->RefreshCurrentRoom(*actor);
    }
    map.SetDimness(false);
    map.SetAllSeen(true);
    map.RefreshSight();
}

bool CFloorAlterations::TriggerCellEvent(IGameObj& object) {
    return services_.run->QueueCellEvent(object, object.GetCellPosition());
}

bool CFloorAlterations::HandleStepOnItem(IGameObj& actor) {
    IPopulationActors& actors = *services_.actors;
    if (actors.CategoryOf(actor) != eActorCategory::Player || actors.HitPoints(actor) <= 0) {
        return false;
    }
    const TaPoint at = actor.GetCellPosition();
    const CCell* cell = services_.map->GetCell(at.x, at.y);
    IGameObj* item = cell == nullptr ? nullptr : cell->GetOccupant(eGameObjType::Item);
    const IItemImpl* content =
        item == nullptr ? nullptr : services_.map->GetServices().items->ContentOf(*item);
    if (content == nullptr) {
        return false;
    }
    // Berserk blocks the stairs as well as picking up, while Mochel, tested after the switch,
    // blocks only the latter.
    const bool berserk = actors.HasCondition(actor, eConditionType::Berserk);
    switch (content->Category()) {
        case eItemCategory::Trap:
        case eItemCategory::Power:
        case eItemCategory::Newspaper:
            return false;
        case eItemCategory::Stair:
            if (services_.run->DungeonIndex() == 0 || berserk) {
                return false;
            }
            // Leaving by the stairs may carry off unpaid wares, so the check comes before the
            // stairs event is queued.
            shop_.CheckShoplifting();
            services_.run->QueueEvent(actor, kStairEvent, content->Kind());
            services_.run->ClearPlayerTurnFlag();
            return true;
        default:
            break;
    }
    if (berserk || actors.HasCondition(actor, eConditionType::Mochel)) {
        return false;
    }
    // Tested before the sale state, so with step-over held even a ware is only announced and no
    // prompt appears.
    if (actors.IsStepOverHeld(actor)) {
        services_.run->WriteLog(WithName("%sの上にのった", item->GetDisplayName()));
    } else if (content->IsForSale()) {
        actors.SetBuyPrompt(actor);
    } else {
        PickUp(*item, actor);
    }
    return false;
}

void CFloorAlterations::PickUp(IGameObj& item, IGameObj& actor) {
    IPopulationRun& run = *services_.run;
    if (run.IsHeavy()) {
        run.WriteLog("重くてひろうことができない！");
        return;
    }
    auto* content = const_cast<IItemImpl*>(services_.map->GetServices().items->ContentOf(item));
    if (content == nullptr) {
        return;
    }
    run.QueueTakeItemEvent(item, actor);
    const std::string name = item.GetDisplayName();
    const auto* money = dynamic_cast<const Money*>(content);
    // Money is settled before the bag is looked at, so it can be taken with a full bag.
    if (content->Category() == eItemCategory::Other &&
        (content->Kind() == kMoneyKind || content->Kind() == kEndowedMoneyKind) && money != nullptr) {
        run.WriteLog(WithName("%sをひろった", name));
        run.PlaySound(kMoneySound);
        std::uint32_t& wallet = services_.progress->head.money;
        // Added in 64 bits and then capped: 999999900 plus 500 gives 1000000400, stored as
        // 999999999. The earned total and the popup below still get the full 500.
        wallet = static_cast<std::uint32_t>(
            std::min<std::int64_t>(std::int64_t{wallet} + money->Amount(), kMoneyCap));
        run.AddMoneyEarned(money->Amount());
        services_.actors->ShowMoneyPopup(actor, money->Amount());
        services_.map->RemoveObject(item);
        return;
    }
    // With 19 items one more fits; with 20 the item stays on the floor.
    if (static_cast<int>(services_.actors->BagItems(actor).size()) >= kMaxBag) {
        run.WriteLog(WithName("持ち物がいっぱいで\n%sをひろえない", name));
        return;
    }
    run.WriteLog(WithName("%sをひろった", name));
    run.PlaySound(kPickUpSound);
    // Read before the content is handed to the bag. A plain step never brings a ware here, as
    // HandleStepOnItem sets the buy prompt instead.
    const bool ware = content->IsForSale();
    if (services_.actors->AddToBag(actor, *content)) {
        services_.map->RemoveObject(item);
    }
    if (ware) {
        shop_.CheckShoplifting();
    }
}
