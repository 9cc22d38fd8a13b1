/*
 * Chooses one of three room sizes by a weighted draw, places that single room, and rolls for a
 * maze before the monster house is assigned.
 */
#include "map/NonePartition.h"

bool NonePartition::Generate(const GeneratorDesc& desc) {
    const GenBigOneRoomBlock& big = desc.bigOneRoom;
    const std::uint32_t total = std::uint32_t{big.bigRatio} + big.mediumRatio + big.smallRatio;
    // Three ratios of 0 leave nothing to choose between: the floor is the great room, without a draw.
    const std::uint32_t r = total == 0 ? 0 : Next() % total;
    const GenArea grid{0, 0, width_, height_};
    int room = 0;
    // With ratios 20, 30 and 50, an r of 0 to 19 gives the great room, 20 to 49 the medium and 50
    // to 99 the small one.
    if (total == 0 || r < big.bigRatio) {
        room = AddRoom({1, 1, width_ - 2, height_ - 2});
    } else if (r < std::uint32_t{big.bigRatio} + big.mediumRatio) {
        room = PlaceRoom(grid, {big.mediumWidthMin, big.mediumHeightMin},
                         {big.mediumWidthMax, big.mediumHeightMax}, false, kRoomMargin);
    } else {
        room = PlaceRoom(grid, {big.smallWidthMin, big.smallHeightMin},
                         {big.smallWidthMax, big.smallHeightMax}, false, kRoomMargin);
    }
    if (RollPercent(big.roomMazeRatio)) {
        MakeRoomMaze(room);
    }
    // Tested after the maze roll, so that a room no longer Normal keeps its type.
    if (Room(room).type == eRoomType::Normal) {
        Room(room).type = eRoomType::MonsterHouse;
    }
    return true;
}
