/*
 * Picks a random room other than the actor's own, then a free cell to land on.
 */
#include "rules/items/effects/OtherRoom.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "map/DungeonMap.h"
#include "map/Room.h"

int PickOtherRoom(CDungeonMap& map, TaPoint from) {
    const int rooms = static_cast<int>(map.GetRooms().size());
    if (rooms == 0) {
        return -1;
    }
    if (rooms < 2) {
        return 0;
    }
    int room = static_cast<int>(GetActorWorld().GetRandom().Next() % static_cast<std::uint32_t>(rooms - 1));
    // The draw covers one room fewer, and this shift skips the current one: with 4 rooms and the
    // actor in room 1, draws 0, 1, 2 become 0, 2, 3.
    if (room >= map.GetRoomIndex(from.x, from.y)) {
        ++room;
    }
    return room;
}

std::optional<TaPoint> PickOtherRoomCell(CDungeonMap& map, const CActor& actor) {
    const int room = PickOtherRoom(map, actor.GetCellPosition());
    if (room < 0) {
        return std::nullopt;
    }
    const CRoom& bounds = map.GetRooms()[static_cast<std::size_t>(room)];
    TaPoint landing{};
    if (map.PickFreeCellInRect(landing, &actor, {bounds.left, bounds.top, bounds.right, bounds.bottom}, 0) ||
        map.PickRandomRoomPlace(landing, &actor, 0)) {
        return landing;
    }
    return std::nullopt;
}
