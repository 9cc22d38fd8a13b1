/*
 * Cuts the grid into nearly equal cells, puts one room in each, row by row, and then joins the
 * rooms by arithmetic on their numbers. This rests on a room's number being row * columns +
 * column, so the placing loop must add exactly one room per cell, in that order. The special rooms
 * are drawn as numbers before the placing begins and are recognised when their turn comes.
 */
#include "map/NPartition.h"

namespace {

// Rooms keep this many cells from the sides of their grid cell.
constexpr int kCellMargin = 2;

// Two columns in 30 of 100 draws, three in 50, four in 20.
int ColumnsOf(std::uint32_t draw) {
    const std::uint32_t r = draw % 100U;
    return r < 30 ? 2 : r < 80 ? 3 : 4;
}

}  // namespace

bool NPartition::Generate(const GeneratorDesc& desc) {
    const GenNPartitionBlock& block = desc.nPartition;
    const int columns = ColumnsOf(Next());
    const int rows = NextInt(2, 4);
    const GenSpecialRooms special = DrawSpecialRooms(columns * rows);

    for (int row = 0; row < rows; ++row) {
        // Multiplying before dividing spreads the remainder and lets neighbouring cells share an
        // edge: a width of 56 in 3 columns is cut at 0, 18, 37 and 56.
        const int top = height_ * row / rows;
        const int bottom = height_ * (row + 1) / rows;
        for (int column = 0; column < columns; ++column) {
            const int left = width_ * column / columns;
            const int right = width_ * (column + 1) / columns;
            const GenArea area{left, top, right, bottom};
            const GenSize maximum{right - left, bottom - top};
            const int n = static_cast<int>(rooms_.size());
            if (n == special.shop) {
                Room(PlaceRoom(area, shopSize_, maximum, false, kCellMargin)).type = eRoomType::Shop;
                // The shop does not expand and skips the expansion roll.
                continue;
            }
            const bool expand = RollPercent(block.roomExpandRatio);
            if (n == special.monsterHouse) {
                Room(PlaceRoom(area, monsterHouseSize_, maximum, expand, kCellMargin)).type =
                    eRoomType::MonsterHouse;
            } else {
                PlaceRoom(area, {block.roomWidthMin, block.roomHeightMin}, maximum, expand, kCellMargin);
            }
        }
    }

    // Rooms are numbered row by row from the top-left.
    for (int row = 0; row < rows; ++row) {
        // The last column has no right-hand neighbour; in a 3 by 3 grid, room 4 is joined to 5
        // here and to 7 below.
        for (int column = 0; column + 1 < columns; ++column) {
            ConnectRooms(row * columns + column, row * columns + column + 1, false);
        }
    }
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            ConnectRooms(row * columns + column, (row + 1) * columns + column, true);
        }
    }
    RunRoomMazeStep(block.roomMazeCount, block.roomMazeRatio);
    return true;
}
