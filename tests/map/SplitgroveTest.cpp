/*
 * Checks standard floors by their properties instead of by stored pictures: many seeds and
 * settings are generated, and the finished cells and rooms must obey the same rules each time.
 * ReachableRooms floods the walkable cells of a floor and reports the rooms it meets, which the
 * tests compare with the rooms that ought to be connected. PropertyCases supplies the requests for
 * the broad test, while the other tests build small requests around one limit or flag. The last
 * test feeds in random settings and sizes.
 */
#include "map/Splitgrove.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <set>
#include <string>

#include "map/FloorText.h"
#include "support/FloorFixtures.h"

namespace {

// Null counts as not walkable, so ReachableRooms can pass on whatever GetNeighbour returns without
// a check of its own.
bool Walkable(const CCell* cell) {
    return cell != nullptr &&
           (cell->GetKind() == eCellType::Floor || cell->GetKind() == eCellType::Corridor ||
            cell->GetKind() == eCellType::Entrance);
}

// The indexes of the rooms whose floor is reachable, by orthogonal steps, from the first room that is
// not a buried treasure.
std::set<int> ReachableRooms(const GeneratedFloor& floor) {
    std::set<int> rooms;
    const auto first = std::find_if(floor.rooms.begin(), floor.rooms.end(), [](const GenRoom& room) {
        return room.type != eRoomType::BuriedTreasure;
    });
    if (first == floor.rooms.end()) {
        // A floor without such a room gives an empty set, which equals the empty expected set the
        // caller builds for it.
        return rooms;
    }
    // The search goes through the rectangle for a Floor cell because a room may also hold other
    // kinds, such as water or maze walls, and its top left corner need not be walkable.
    const CCell* start = nullptr;
    for (int y = first->top; y <= first->bottom && start == nullptr; ++y) {
        for (int x = first->left; x <= first->right && start == nullptr; ++x) {
            const CCell* cell = floor.cells.GetCell(x, y);
            start = cell->GetKind() == eCellType::Floor ? cell : nullptr;
        }
    }
    std::vector<bool> seen(floor.cells.Cells().size());
    std::queue<const CCell*> open;
    open.push(start);
    // Cells are marked when they enter the queue, not when they leave it. A cell with several open
    // neighbours is therefore queued once, and the flood ends.
    seen[start->GetIndex()] = true;
    while (!open.empty()) {
        const CCell* cell = open.front();
        open.pop();
        // Entrances and corridors carry the flood onward but do not count as reaching a room: an
        // entrance that opens onto no floor leaves its room out of the result.
        if (cell->GetKind() == eCellType::Floor && cell->GetRoomIndex() >= 0) {
            rooms.insert(cell->GetRoomIndex());
        }
        for (eDirectionType::Value d :
             {eDirectionType::North, eDirectionType::East, eDirectionType::South, eDirectionType::West}) {
            const CCell* next = cell->GetNeighbour(d);
            if (Walkable(next) && !seen[next->GetIndex()]) {
                seen[next->GetIndex()] = true;
                open.push(next);
            }
        }
    }
    return rooms;
}

// A gap on one axis is enough. The bounds are inclusive, so with margin 5 a room ending at x = 10
// is apart from one starting at 16, with cells 11 to 15 between them, but not from one starting at
// 15.
bool Apart(const GenRoom& a, const GenRoom& b, int margin) {
    return a.right + margin < b.left || b.right + margin < a.left || a.bottom + margin < b.top ||
           b.bottom + margin < a.top;
}

int Count(const GeneratedFloor& floor, eCellType::Value kind) {
    return static_cast<int>(std::count_if(floor.cells.Cells().begin(), floor.cells.Cells().end(),
                                          [kind](const CCell& cell) { return cell.GetKind() == kind; }));
}

struct PropertyCase {
    // Labels the failure trace, and also selects the extra room count check in the test below,
    // which compares this text. Rename a case in both places.
    const char* name;
    FloorRequest request;
};

std::vector<PropertyCase> PropertyCases() {
    std::vector<PropertyCase> cases;
    cases.push_back({"default", {}});

    FloorRequest special;
    special.flags = GenWantShop | GenWantMonsterHouse | GenWantTreasure;
    cases.push_back({"special rooms", special});

    FloorRequest water;
    water.desc.standard.wallWaterRatio = 100;
    water.desc.standard.mazeWaterRatio = 100;
    water.desc.standard.roomMazeRatio = 100;
    water.desc.standard.roomMazeCount = 3;
    cases.push_back({"water walls and mazes", water});

    FloorRequest rivers;
    rivers.desc.standard.waterwayRatio = 100;
    rivers.desc.standard.pondRatio = 100;
    rivers.desc.standard.roomExpandRatio = 100;
    rivers.desc.standard.corridorExtraMin = 5;
    rivers.desc.standard.corridorExtraMax = 8;
    cases.push_back({"rivers, ponds, grown rooms, loops", rivers});

    FloorRequest small;
    small.width = 30;
    small.height = 20;
    small.flags = GenWantShop | GenWantMonsterHouse;
    small.desc.standard.partitionMargin = 0;
    // With no extra corridors asked for, a room that the joining misses has no second way in that
    // could hide the mistake.
    small.desc.standard.corridorExtraMin = 0;
    small.desc.standard.corridorExtraMax = 0;
    cases.push_back({"small and tight", small});

    FloorRequest many;
    many.width = 127;
    many.height = 127;
    many.desc.standard.roomCountMin = 24;
    many.desc.standard.roomCountMax = 40;
    many.desc.standard.partitionExtraMin = 0;
    many.desc.standard.partitionExtraMax = 10;
    cases.push_back({"more than sixteen rooms", many});
    return cases;
}

}  // namespace

// Regression for "more than sixteen rooms": the group mask held 16 bits, so from the seventeenth room
// on every room joined no group, the spanning stage stopped once the first sixteen were joined, and
// the rooms after them could stay cut off.
TEST(Splitgrove, EveryFloorKeepsItsRoomsInsideTheirPartitionsAndReachable) {
    for (const PropertyCase& c : PropertyCases()) {
        std::size_t mostRooms = 0;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            // The case is const and shared by its 60 seeds, so each floor gets a copy that can
            // take its own seed.
            FloorRequest request = c.request;
            request.seed = seed;
            const GeneratedFloor floor = GenerateStandardFloor(request);
            const int width = request.width;
            const int height = request.height;
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed) + "\n" +
                         FloorToText(floor.cells));
            mostRooms = std::max(mostRooms, floor.rooms.size());

            // Two rows and two columns count the four corners twice, hence the 4: a 30 × 20 floor
            // has 60 + 40 - 4 = 96 frame cells. Equality also rules out hard walls further in.
            ASSERT_EQ(Count(floor, eCellType::HardWall), 2 * width + 2 * height - 4);  // the frame, untouched
            for (const CCell& cell : floor.cells.Cells()) {
                // A negative index marks a cell outside the rooms. The upper bound is asserted
                // first because the index is used on the room list just below.
                ASSERT_LT(cell.GetRoomIndex(), static_cast<int>(floor.rooms.size()));
                if (cell.GetRoomIndex() >= 0) {
                    const GenRoom& room = floor.rooms[cell.GetRoomIndex()];
                    ASSERT_TRUE(cell.GetX() >= room.left && cell.GetX() <= room.right &&
                                cell.GetY() >= room.top && cell.GetY() <= room.bottom);
                }
            }
            std::set<int> expected;
            for (std::size_t i = 0; i < floor.rooms.size(); ++i) {
                const GenRoom& room = floor.rooms[i];
                // Three cells from the partition's sides: from the frame, and six from other rooms.
                EXPECT_GE(room.left, 3);
                EXPECT_GE(room.top, 3);
                EXPECT_LE(room.right, width - 3);
                EXPECT_LE(room.bottom, height - 3);
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_TRUE(Apart(room, floor.rooms[j], 5)) << i << " " << j;
                }
                // A buried treasure is three cells each way, as right and bottom are inclusive. It
                // has no entrance, so it stays out of the expected set.
                if (room.type == eRoomType::BuriedTreasure) {
                    EXPECT_EQ(room.right - room.left, 2);
                    EXPECT_EQ(room.bottom - room.top, 2);
                    EXPECT_TRUE(room.entrances.empty());
                } else {
                    expected.insert(static_cast<int>(i));
                }
            }
            // Equal sets test both directions: no ordinary room is cut off, and no buried treasure
            // can be walked into.
            EXPECT_EQ(ReachableRooms(floor), expected);
        }
        // Guards the case itself. If no seed gave more than sixteen rooms, the checks above would
        // pass without touching what the case is there for.
        if (std::string(c.name) == "more than sixteen rooms") {
            EXPECT_GT(mostRooms, 16U);
        }
    }
}

TEST(Splitgrove, TheSameSeedGivesTheSameFloor) {
    FloorRequest request;
    request.flags = GenWantShop | GenWantMonsterHouse | GenWantTreasure;
    for (std::uint32_t seed : {5U, 77U, 123456U}) {
        request.seed = seed;
        const GeneratedFloor first = GenerateStandardFloor(request);
        const GeneratedFloor second = GenerateStandardFloor(request);
        EXPECT_EQ(FloorToText(first.cells), FloorToText(second.cells));
        ASSERT_EQ(first.rooms.size(), second.rooms.size());
        for (std::size_t i = 0; i < first.rooms.size(); ++i) {
            EXPECT_EQ(first.rooms[i].entrances, second.rooms[i].entrances);
            EXPECT_EQ(first.rooms[i].type, second.rooms[i].type);
        }
    }
    // The request still holds the last seed of the loop, 123456, so this compares it with 123457.
    // A generator that ignored its seed would pass the loop but fail here.
    FloorRequest other = request;
    other.seed = request.seed + 1;
    EXPECT_NE(FloorToText(GenerateStandardFloor(other).cells),
              FloorToText(GenerateStandardFloor(request).cells));
}

TEST(Splitgrove, PartitionsOfExtent18AreNotSplit) {
    struct Case {
        int side;
        std::size_t rooms;
    };
    for (const Case& c : {Case{18, 1}, Case{19, 2}}) {
        FloorRequest request;
        request.width = request.height = c.side;
        // Two rooms are asked for at both sizes, so a single room at side 18 means the split was
        // refused, not that fewer rooms were wanted.
        request.desc.standard.roomCountMin = 2;
        request.desc.standard.roomCountMax = 2;
        EXPECT_EQ(GenerateStandardFloor(request).rooms.size(), c.rooms) << c.side;
    }
}

TEST(Splitgrove, AShopThatFitsNowhereLeavesTheFirstGroupToTheMonsterHouse) {
    // Margin 0 cuts a 22 × 22 floor into four partitions 11 cells across: too small for a shop
    // (more than 5 + 6), large enough for a monster house (more than 3 + 6).
    FloorRequest request;
    // Half of 22 is 11, which is not more than 5 + 6 = 11, so the shop misses by one cell, while
    // 11 is more than 3 + 6 = 9. A side of 24 would let the shop in and defeat the test.
    request.width = request.height = 22;
    request.flags = GenWantShop | GenWantMonsterHouse;
    request.desc.standard.partitionMargin = 0;
    request.desc.standard.partitionExtraMin = request.desc.standard.partitionExtraMax = 0;
    request.desc.standard.roomCountMin = request.desc.standard.roomCountMax = 4;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        request.seed = seed;
        const GeneratedFloor floor = GenerateStandardFloor(request);
        ASSERT_EQ(floor.rooms.size(), 4U);
        EXPECT_EQ(floor.rooms[0].type, eRoomType::MonsterHouse);
        EXPECT_TRUE(std::none_of(floor.rooms.begin(), floor.rooms.end(),
                                 [](const GenRoom& room) { return room.type == eRoomType::Shop; }));
        EXPECT_EQ(ReachableRooms(floor).size(), 4U);
    }
}

TEST(Splitgrove, WithoutCorridorsOnlyTheShopGetsEntrances) {
    FloorRequest request;
    request.flags = GenWantShop | GenNoCorridors;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        request.seed = seed;
        const GeneratedFloor floor = GenerateStandardFloor(request);
        EXPECT_EQ(Count(floor, eCellType::Corridor), 0);
        for (const GenRoom& room : floor.rooms) {
            if (room.type == eRoomType::Shop) {
                EXPECT_EQ(room.entrances.size(), 4U);  // one on each side
            } else {
                EXPECT_TRUE(room.entrances.empty());
            }
        }
        // Makes sure a shop was really placed for this seed; otherwise the entrance check above
        // could pass without meeting one.
        EXPECT_EQ(floor.rooms[0].type, eRoomType::Shop);
    }
}

// Any description on any grid size generates without writing outside the grid (the sanitizer build
// runs this too) and leaves every cell a known kind.
TEST(Splitgrove, AnyDescriptionAndSizeStaysInsideTheGrid) {
    std::uint32_t state = 12345;
    auto next = [&state] {
        // The arithmetic wraps modulo 2^32, and the fixed start makes a failing floor repeatable.
        // The low bits of such a sequence have short periods, the lowest simply alternating, so
        // the shift drops eight of them before the small remainders are taken.
        state = state * 1664525U + 1013904223U;
        return state >> 8;
    };
    for (int i = 0; i < 300; ++i) {
        FloorRequest request;
        request.seed = next();
        // The remainder runs from 0 to 126, so sides go from 1 to 127: grids too small for a room
        // are included, a size of 0 is not.
        request.width = 1 + static_cast<int>(next() % 127);
        request.height = 1 + static_cast<int>(next() % 127);
        request.flags = static_cast<std::uint8_t>(next() & 0x37);
        request.wallKind = static_cast<eCellType::Value>(next() % eCellType::MaxCell);
        auto* bytes = reinterpret_cast<std::uint8_t*>(&request.desc.standard);
        for (std::size_t b = 0; b < sizeof(GenStandardBlock); ++b) {
            // About one byte in four is replaced and the rest keep their defaults. Fields thus get
            // values no sensible description has, such as a minimum above its maximum, while
            // enough stays ordinary for generation to get past its first steps.
            bytes[b] = static_cast<std::uint8_t>(next() % 4 == 0 ? next() : bytes[b]);
        }
        const GeneratedFloor floor = GenerateStandardFloor(request);
        for (const CCell& cell : floor.cells.Cells()) {
            ASSERT_LT(static_cast<int>(cell.GetKind()), eCellType::MaxCell);
        }
    }
}
