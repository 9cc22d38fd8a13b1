// The occupancy rules of CCell: who may stand where, where items may lie and where lines pass.
#include <cstdlib>

#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "script/enums/ItemEnums.h"

namespace {

// Only Wall and HardWall close a corner; Water or Impenetrable leaves it open. A corner outside
// the grid counts as closed.
bool IsOpenCorner(const CCell* corner) {
    return corner != nullptr && !corner->IsWall();
}

bool IsNeighbourOrSame(const CCell& a, const CCell& b) {
    return std::abs(a.GetX() - b.GetX()) <= 1 && std::abs(a.GetY() - b.GetY()) <= 1;
}

bool IsStraight(const CCell& a, const CCell& b) {
    return a.GetX() == b.GetX() || a.GetY() == b.GetY();
}

// Diagonal neighbours count too; the kind of the cell itself is not looked at.
bool TouchesEntrance(const CCell& cell) {
    for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
        const CCell* neighbour = cell.GetNeighbour(static_cast<eDirectionType::Value>(d));
        if (neighbour != nullptr && neighbour->GetKind() == eCellType::Entrance) {
            return true;
        }
    }
    return false;
}

bool IsStair(const IGameObj& item, const MapServices& services) {
    const IItemImpl* content = services.items->ContentOf(item);
    return content != nullptr && services.items->CategoryOf(*content) == eItemCategory::Stair;
}

// Whether the other occupants of the cell let the object in.
bool OccupantsAdmit(const CCell& cell, const IGameObj& object, const CDungeonMap& map) {
    const MapServices& services = map.GetServices();
    const IGameObj* feature = cell.GetOccupant(eGameObjType::Landform);
    switch (static_cast<eGameObjType>(object.GetObjType())) {
        case eGameObjType::Actor:
            // The transit mark keeps actors out whatever the terrain feature answers.
            return (cell.GetTransientFlags() & CellTransitMark) == 0 &&
                   (feature == nullptr || services.landforms->AllowsActor(*feature));
        case eGameObjType::Item:
            // When CanEnter asks, the item slot is already known to be empty, so the same-item
            // case of AcceptsItem does not arise here.
            return CCell::AcceptsItem(services.items->ContentOf(object), &cell, map);
        // Here the object is the terrain feature itself, so the questions go to it about what
        // already stands on the cell. One that bars actors cannot go under an actor, and one that
        // takes items still cannot go under a stair.
        case eGameObjType::Landform: {
            if (!services.landforms->AllowsActor(object) &&
                cell.GetOccupant(eGameObjType::Actor) != nullptr) {
                return false;
            }
            const IGameObj* item = cell.GetOccupant(eGameObjType::Item);
            return item == nullptr || (services.landforms->AcceptsItems(object) && !IsStair(*item, services));
        }
        default:
            return true;
    }
}

bool StepPasses(const CCell* target, const CCell* origin, bool bothCorners) {
    if (target == nullptr || origin == nullptr || !IsNeighbourOrSame(*target, *origin) || target->IsWall()) {
        return false;
    }
    // The origin itself counts as straight, so a step onto the same cell passes unless it is a
    // wall.
    if (IsStraight(*target, *origin)) {
        return true;
    }
    // The corners are the two cells that touch both ends of the diagonal. From (3, 3) to (4, 2)
    // they are the north neighbour (3, 2) and the east neighbour (4, 3).
    const CCell* first =
        origin->GetNeighbour(target->GetY() < origin->GetY() ? eDirectionType::North : eDirectionType::South);
    const CCell* second =
        origin->GetNeighbour(target->GetX() < origin->GetX() ? eDirectionType::West : eDirectionType::East);
    return bothCorners ? IsOpenCorner(first) && IsOpenCorner(second)
                       : IsOpenCorner(first) || IsOpenCorner(second);
}

}  // namespace

bool CCell::CanEnter(const CCell* cell, const IGameObj& object, const CDungeonMap& map,
                     bool ignoreOccupants) {
    if (cell == nullptr) {
        return false;
    }
    // The object's own slot is tested first. An object already linked to this cell fills that slot
    // itself, so it is refused here unless occupants are ignored.
    if (!ignoreOccupants && (cell->GetOccupant(static_cast<eGameObjType>(object.GetObjType())) != nullptr ||
                             !OccupantsAdmit(*cell, object, map))) {
        return false;
    }
    // The terrain class picks the attribute word: a floor beside water has class 7, so word 7 must
    // be above 0.
    return object.GetAttribute(cell->GetTerrainClass()) > 0;
}

bool CCell::CanEnterFrom(bool ignoreOccupants, const IGameObj& object, const CDungeonMap& map,
                         const CCell* target, TaPoint from) {
    // Also proves that the target is not null, which the coordinate reads below rely on.
    if (!CanEnter(target, object, map, ignoreOccupants)) {
        return false;
    }
    if (target->GetX() == from.x || target->GetY() == from.y) {
        return true;
    }
    // The corners are judged by the object's attribute flags for their terrain class, not by
    // IsWall as in StepPasses, and their occupants are never consulted. From (3, 3) to (4, 2) they
    // are (3, 2) and (4, 3).
    const CCell* first = map.GetCell(from.x, target->GetY());
    const CCell* second = map.GetCell(target->GetX(), from.y);
    return first != nullptr && second != nullptr && object.HasAttributeFlag(first->GetTerrainClass()) &&
           object.HasAttributeFlag(second->GetTerrainClass());
}

bool CCell::AcceptsItem(const IItemImpl* item, const CCell* cell, const CDungeonMap& map) {
    if (cell == nullptr || !cell->IsFloor() || (cell->GetBorderFlags() & CellWindMark) != 0) {
        return false;
    }
    const MapServices& services = map.GetServices();
    if (const IGameObj* lying = cell->GetOccupant(eGameObjType::Item)) {
        // An item already lying here is accepted on its own cell and any other refused; this
        // settles the answer before the feature and shop rules.
        return services.items->ContentOf(*lying) == item;
    }
    if (const IGameObj* feature = cell->GetOccupant(eGameObjType::Landform)) {
        // Without an item there is no category to ask for, so only the feature's own answer
        // counts.
        const bool trap = item != nullptr && services.items->CategoryOf(*item) == eItemCategory::Trap;
        if (trap || !services.landforms->AcceptsItems(*feature)) {
            return false;
        }
    }
    // A cell without a room has index −1; that or an index past the room list means no shop, and
    // the range test keeps the lookup inside the list.
    const int room = cell->GetRoomIndex();
    const bool shop = room >= 0 && room < static_cast<int>(map.GetRooms().size()) &&
                      map.GetRooms()[room].kind == eRoomType::Shop;
    return !shop || !TouchesEntrance(*cell);
}

bool CCell::CanStepTo(const CCell* target, const CCell* origin, const CDungeonMap&) {
    return StepPasses(target, origin, false);
}

bool CCell::IsNeighbourBothCornersOpen(const CCell* target, const CCell* origin, const CDungeonMap&) {
    return StepPasses(target, origin, true);
}
