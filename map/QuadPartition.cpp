/*
 * Splits the grid at its halves, places four rooms clockwise from the top-left and joins them into
 * a ring, so that each room can be reached from two sides.
 */
#include "map/QuadPartition.h"

bool QuadPartition::Generate(const GeneratorDesc& desc) {
    const GenSizeRangeBlock& block = desc.quadPartition;
    const GenSize minimum{block.roomWidthMin, block.roomHeightMin};
    const GenSize maximum{block.roomWidthMax, block.roomHeightMax};
    // An odd size gives the extra cell to the right or lower half: a width of 57 is cut into 28
    // and 29.
    const int hw = width_ >> 1;
    const int hh = height_ >> 1;
    auto place = [&](const GenArea& area) { return PlaceRoom(area, minimum, maximum, false, kRoomMargin); };
    const int topLeft = place({0, 0, hw, hh});
    const int topRight = place({hw, 0, width_, hh});
    const int bottomRight = place({hw, hh, width_, height_});
    const int bottomLeft = place({0, hh, hw, height_});
    ConnectRooms(topLeft, topRight, false);
    ConnectRooms(topRight, bottomRight, true);
    ConnectRooms(bottomLeft, bottomRight, false);
    ConnectRooms(topLeft, bottomLeft, true);
    // Listed row by row, unlike the clockwise placing: a draw whose low two bits are 2 picks the
    // bottom-left room.
    const int byCorner[4] = {topLeft, topRight, bottomLeft, bottomRight};
    Room(byCorner[Next() & 3U]).type = eRoomType::MonsterHouse;
    return true;
}
