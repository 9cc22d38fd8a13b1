/*
 * Looks at the cells one step away in each direction: one function gathers those an actor could
 * enter, the other stops at the first one in view.
 */
#include "rules/character/NeighbourCells.h"

#include "actor/Actor.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"

std::vector<TaPoint> EnterableNeighbours(const CActor& actor, const CDungeonMap& map) {
    std::vector<TaPoint> cells;
    const TaPoint at = actor.GetCellPosition();
    for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
        const TaPoint cell{at.x + kDirectionDx[direction], at.y + kDirectionDy[direction]};
        const CCell* place = map.GetCell(cell.x, cell.y);
        // The floor test also shuts out walls for actors that may walk through them. An enclosed
        // actor gets an empty list.
        if (place != nullptr && place->IsFloor() && CCell::CanEnter(place, actor, map, false)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

bool AnyNeighbourSeen(const CActor& actor, const CDungeonMap& map) {
    const TaPoint at = actor.GetCellPosition();
    for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
        if (map.IsVisible(actor, {at.x + kDirectionDx[direction], at.y + kDirectionDy[direction]})) {
            return true;
        }
    }
    return false;
}
