/*
 * Collects the cells of a random room that accept the item and draws one of them.
 */
#include "rules/items/effects/RoomCells.h"

#include <vector>

#include "actor/ActorWorld.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/Room.h"

std::optional<TaPoint> RandomRoomCellFor(CDungeonMap& map, const IItemImpl* item) {
    const CRoom* room = map.GetRoom(map.RandomRoomIndex());
    if (room == nullptr) {
        return std::nullopt;
    }
    std::vector<TaPoint> cells;
    // Bottom and right belong to the rectangle, hence the inclusive bounds.
    for (int y = room->top; y <= room->bottom; ++y) {
        for (int x = room->left; x <= room->right; ++x) {
            if (CCell::AcceptsItem(item, map.GetCell(x, y), map)) {
                cells.push_back({x, y});
            }
        }
    }
    // Without this return the modulo below would divide by zero.
    if (cells.empty()) {
        return std::nullopt;
    }
    return cells[GetActorWorld().GetRandom().Next() % cells.size()];
}
