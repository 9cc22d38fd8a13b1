#include "map/WarpMap.h"

#include <algorithm>
#include <vector>

#include "map/PartitionSplit.h"

namespace {

// Partitions of an extent up to this are never cut, whatever the least partition size.
constexpr int kUnsplitExtent = 18;

}  // namespace

bool WarpMap::Generate(const GeneratorDesc& desc) {
    const GenWarpBlock& block = desc.warp;
    const int roomCount = NextInt(block.roomCountMin, block.roomCountMax);
    const GenSplitRule rule{std::max(2 * block.partitionSizeMin, kUnsplitExtent), block.partitionSizeMin,
                            block.partitionMargin};
    std::vector<GenArea> partitions{{0, 0, width_, height_}};
    SplitPartitions(partitions, roomCount, rule, Random());

    const GenSize minimum{block.roomWidthMin, block.roomHeightMin};
    const GenSize maximum{block.roomWidthMax, block.roomHeightMax};
    const bool expand = RollPercent(block.roomExpandRatio);
    // Every partition gets a room and the monster house is drawn over the partitions made: a floor
    // asked for no room still has the one partition the grid starts as.
    int monsterHouse = -1;
    if ((flags_ & GenWantMonsterHouse) != 0) {
        monsterHouse = static_cast<int>(Next() % static_cast<std::uint32_t>(partitions.size()));
        Room(PlaceRoom(partitions[monsterHouse], monsterHouseSize_, maximum, expand, kRoomMargin)).type =
            eRoomType::MonsterHouse;
    }
    for (int i = 0; i < static_cast<int>(partitions.size()); ++i) {
        if (i != monsterHouse) {
            PlaceRoom(partitions[i], minimum, maximum, expand, kRoomMargin);
        }
    }
    return true;
}
