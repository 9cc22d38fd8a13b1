/*
 * Builds a ring of twelve rooms around four crossings. Generate walks a 4 × 4 square row by row,
 * placing a room in each outer cell and a junction in each inner one, and then joins them by fixed
 * numbers. Those numbers rest on the order in which the rooms are placed, so a change to the walk
 * must be carried into the joins.
 */
#include "map/TwelvePartition.h"

#include <algorithm>

namespace {

// Each arm of a crossing reaches this many cells from its centre.
constexpr int kArm = 3;

bool IsInnerCell(int row, int column) {
    return row >= 1 && row <= 2 && column >= 1 && column <= 2;
}

TaPoint Offset(TaPoint p, int dx, int dy) {
    return {p.x + dx, p.y + dy};
}

}  // namespace

bool TwelvePartition::Generate(const GeneratorDesc& desc) {
    const GenTwelvePartitionBlock& block = desc.twelvePartition;
    // On a 60 × 40 grid the square is 40 wide and starts at x = 10, so its columns begin at 10,
    // 20, 30 and 40.
    const int s = std::min(width_, height_);
    const int offX = (width_ - s) / 2;
    const int offY = (height_ - s) / 2;
    const GenSpecialRooms special = DrawSpecialRooms(12);
    const GenSize maximum{block.roomWidthMax, block.roomHeightMax};

    for (int row = 0; row < 4; ++row) {
        const int top = offY + row * s / 4;
        const int bottom = offY + (row + 1) * s / 4;
        for (int column = 0; column < 4; ++column) {
            const int left = offX + column * s / 4;
            const int right = offX + (column + 1) * s / 4;
            if (IsInnerCell(row, column)) {
                crossings_[(row - 1) * 2 + (column - 1)] = DrawJunction({left, top, right, bottom});
                continue;
            }
            // A room's area reaches one cell past its part of the square but stays in the grid: on
            // that 60 × 40 grid the top-left one runs from 9 to 21 across and from 0 to 11 down.
            const GenArea area{std::max(0, left - 1), std::max(0, top - 1), std::min(right + 1, width_),
                               std::min(bottom + 1, height_)};
            // The number the next room will get. Inner cells add no room and so use up no number.
            const int n = static_cast<int>(rooms_.size());
            if (n == special.monsterHouse) {
                Room(PlaceRoom(area, monsterHouseSize_, maximum, true, kRoomMargin)).type =
                    eRoomType::MonsterHouse;
            } else if (n == special.shop) {
                Room(PlaceRoom(area, shopSize_, maximum, false, kRoomMargin)).type = eRoomType::Shop;
            } else {
                PlaceRoom(area, kNormalRoomMinimum, maximum, true, kRoomMargin);
            }
        }
    }

    // Rooms 0-3 are the top row, 4 and 5 the sides of row 2, 6 and 7 those of row 3, 8-11 the
    // bottom row; crossings 0 and 1 lie in row 2, 2 and 3 in row 3.
    const auto& c = crossings_;
    ConnectChain({0, 1, 2, 3}, false);
    JoinThroughCrossings(4, c[0], c[1], 5, false);
    JoinThroughCrossings(6, c[2], c[3], 7, false);
    ConnectChain({8, 9, 10, 11}, false);
    // The corner rooms 0, 3, 8 and 11 stand in two chains each, which closes the ring; the other
    // eight have one chain and one way through the crossings.
    ConnectChain({0, 4, 6, 8}, true);
    JoinThroughCrossings(1, c[0], c[2], 9, true);
    JoinThroughCrossings(2, c[1], c[3], 10, true);
    ConnectChain({3, 5, 7, 11}, true);
    RunRoomMazeStep(block.roomMazeCount, block.roomMazeRatio);
    return true;
}

void TwelvePartition::ConnectChain(const std::array<int, 4>& rooms, bool vertical) {
    for (std::size_t i = 0; i + 1 < rooms.size(); ++i) {
        ConnectRooms(rooms[i], rooms[i + 1], vertical);
    }
}

// Digs five pieces: from room a to the near arm of p, straight through p, on to q, straight
// through q, and from room b back to the far arm of q. With p at (20, 15) and a way across, the
// straight piece runs from (17, 15) to (23, 15), so the bent pieces start and end outside the
// arms.
void TwelvePartition::JoinThroughCrossings(int a, TaPoint p, TaPoint q, int b, bool vertical) {
    const int dx = vertical ? 0 : kArm;
    const int dy = vertical ? kArm : 0;
    const int sideA = vertical ? SideBottom : SideRight;
    const int sideB = vertical ? SideTop : SideLeft;
    const TaPoint fromA = OutsidePoint(MakeDoor(a, sideA), sideA);
    DigBentCorridor(fromA, Offset(p, -dx, -dy), vertical);
    DigStraightCorridor(Offset(p, -dx, -dy), Offset(p, dx, dy));
    DigBentCorridor(Offset(p, dx, dy), Offset(q, -dx, -dy), vertical);
    DigStraightCorridor(Offset(q, -dx, -dy), Offset(q, dx, dy));
    const TaPoint fromB = OutsidePoint(MakeDoor(b, sideB), sideB);
    DigBentCorridor(fromB, Offset(q, dx, dy), vertical);
}
