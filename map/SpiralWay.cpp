/*
 * Lays out a floor whose sections hang on one long winding way. Generate measures the sections,
 * gives rooms to the first ones of a shuffled order and a junction to the rest, and only then
 * joins them, because a join needs the room or junction on both of its ends. JoinSpiral works from
 * fixed tables of section numbers, with random draws for the corner to open, the join that corner
 * keeps and, in the linked form, the last join.
 */
#include "map/SpiralWay.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "map/Shuffle.h"

bool SpiralWay::Generate(const GeneratorDesc& desc) {
    const GenSpiralWayBlock& block = desc.spiralWay;
    const int roomCount = std::min(NextInt(block.roomCountMin, block.roomCountMax), kSections);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Multiplying before dividing spreads the remainder and gives neighbours the same
            // border: a width of 64 puts the column borders at 0, 12, 25, 38, 51 and 64.
            sections_[row * kColumns + column] = {{width_ * column / kColumns, height_ * row / kRows,
                                                   width_ * (column + 1) / kColumns,
                                                   height_ * (row + 1) / kRows}};
        }
    }
    std::array<int, kSections> order{};
    std::iota(order.begin(), order.end(), 0);
    ShuffleForward(std::span<int>(order), Random());
    PlaceRooms(order, roomCount);
    for (int index : order) {
        SpiralSection& section = sections_[index];
        if (section.room < 0) {
            section.junction = DrawJunction(section.area);
        }
    }
    JoinSpiral();
    RunRoomMazeStep(block.roomMazeCount, block.roomMazeRatio);
    return true;
}

void SpiralWay::PlaceRooms(const std::array<int, kSections>& order, int roomCount) {
    auto place = [this](int index, GenSize minimum, bool expand) {
        SpiralSection& section = sections_[index];
        const GenArea& area = section.area;
        const GenSize maximum{area.right - area.left - 6, area.bottom - area.top - 6};
        section.room = PlaceRoom(area, minimum, maximum, expand, kRoomMargin);
        return section.room;
    };
    // The shop and the monster house take the first entries of the order and count towards
    // roomCount: with 6 rooms and both wanted, four plain ones follow.
    int next = 0;
    if ((flags_ & GenWantShop) != 0) {
        Room(place(order[next++], shopSize_, false)).type = eRoomType::Shop;
    }
    if ((flags_ & GenWantMonsterHouse) != 0) {
        Room(place(order[next++], monsterHouseSize_, true)).type = eRoomType::MonsterHouse;
    }
    for (; next < roomCount; ++next) {
        place(order[next], kNormalRoomMinimum, true);
    }
}

void SpiralWay::JoinSpiral() {
    static constexpr SectionJoin kRowJoins[] = {
        {1, 2, false}, {2, 3, false}, {6, 7, false}, {7, 8, false}, {11, 12, false}, {12, 13, false},
    };
    // The two joins of each corner of the ring: top-left, top-right, bottom-left, bottom-right.
    static constexpr SectionJoin kCorners[4][2] = {
        {{0, 1, false}, {0, 5, true}},
        {{4, 3, false}, {4, 9, true}},
        {{10, 11, false}, {10, 5, true}},
        {{14, 13, false}, {14, 9, true}},
    };
    // For the open corner and the coin: the join the corner keeps, then the one that leads the loose
    // end of the ring into the middle row.
    static constexpr SectionJoin kOpenCorner[4][2][2] = {
        {{{0, 1, false}, {5, 6, false}}, {{0, 5, true}, {1, 6, true}}},
        {{{4, 9, true}, {3, 8, true}}, {{4, 3, false}, {9, 8, false}}},
        {{{10, 5, true}, {11, 6, true}}, {{10, 11, false}, {5, 6, false}}},
        {{{14, 13, false}, {9, 8, false}}, {{14, 9, true}, {13, 8, true}}},
    };
    // None of these joins touches a corner section, so they are the same whichever corner is
    // opened.
    for (const SectionJoin& join : kRowJoins) {
        ConnectSections(join);
    }
    const int open = static_cast<int>(Next() & 3U);
    const bool coin = Random().NextBool();
    for (int corner = 0; corner < 4; ++corner) {
        if (corner != open) {
            ConnectSections(kCorners[corner][0]);
            ConnectSections(kCorners[corner][1]);
        }
    }
    // With corner 0 open and the coin true, 0-1 stays and 5-6 is added, so the way runs 0, 1, 2,
    // 3, 4, 9, 14, 13, 12, 11, 10, 5, 6, 7, 8.
    for (const SectionJoin& join : kOpenCorner[open][coin ? 0 : 1]) {
        ConnectSections(join);
    }
    // A way that enters the middle row at 6 ends at 8 and is tied to 3 or 13; one that enters at 8
    // ends at 6 and is tied to 1 or 11.
    if (linked_) {
        // The end of the middle row that the spiral did not enter joins the row above or below.
        const int end = open == 0 || open == 2 ? 8 : 6;
        ConnectSections({end, Random().NextBool() ? end - kColumns : end + kColumns, true});
    }
}

void SpiralWay::ConnectSections(const SectionJoin& join) {
    JoinPartitions(sections_[join.a], sections_[join.b], join.vertical, eRoomJoin::Bent);
}
