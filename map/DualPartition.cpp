/*
 * Generate places one room in each half, links the two indexes PlaceRoom returns and lets one
 * random bit choose the monster house.
 */
#include "map/DualPartition.h"

bool DualPartition::Generate(const GeneratorDesc& desc) {
    const GenSizeRangeBlock& block = desc.dualPartition;
    const GenSize minimum{block.roomWidthMin, block.roomHeightMin};
    const GenSize maximum{block.roomWidthMax, block.roomHeightMax};
    // With width_ 56 the areas span 0 to 26 and 30 to 56.
    const int half = width_ >> 1;
    const int a = PlaceRoom({0, 0, half - 2, height_}, minimum, maximum, false, kRoomMargin);
    const int b = PlaceRoom({half + 2, 0, width_, height_}, minimum, maximum, false, kRoomMargin);
    ConnectRooms(a, b, false);
    Room((Next() & 1U) == 0 ? a : b).type = eRoomType::MonsterHouse;
    return true;
}
