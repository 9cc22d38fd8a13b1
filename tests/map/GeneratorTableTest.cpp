// Properties every generator kind of the table keeps: the frame, rooms and room indexes inside the
// grid, the special rooms each kind makes, every room reachable where the kind joins its rooms, and
// the same floor for the same seed.
#include "map/GeneratorTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "map/FloorText.h"
#include "support/FloorFixtures.h"

namespace {

// MaxGenerate is no kind, as CreateMapGenerator returns null for it, so it is not listed. A new
// kind must be added here to be covered by the tests below.
constexpr eGenerateType::Value kAllKinds[] = {
    eGenerateType::Standard,
    eGenerateType::BigOneRoom,
    eGenerateType::DualPartition,
    eGenerateType::QuadPartition,
    eGenerateType::TwelvePartition,
    eGenerateType::NPartition,
    eGenerateType::FourRooms,
    eGenerateType::SpiralWay,
    eGenerateType::LinkedSpiralWay,
    eGenerateType::Quadrangle,
    eGenerateType::Warp,
};

// The four water ratios of every block.
std::vector<GenWaterRatios*> AllRatios(GeneratorDesc& desc) {
    // The order is that of the kinds, with one entry for the two spirals, because the block test
    // below finds a block by its position: Quadrangle is kind 9 but entry 8.
    return {&desc.standard,        &desc.bigOneRoom, &desc.dualPartition, &desc.quadPartition,
            &desc.twelvePartition, &desc.nPartition, &desc.fourRooms,     &desc.spiralWay,
            &desc.quadrangle,      &desc.warp};
}

// Every kind that makes mazes makes as many as it can on every floor.
void WantMazes(GeneratorDesc& desc) {
    desc.standard.roomMazeRatio = desc.bigOneRoom.roomMazeRatio = desc.twelvePartition.roomMazeRatio =
        desc.nPartition.roomMazeRatio = desc.fourRooms.roomMazeRatio = desc.spiralWay.roomMazeRatio =
            desc.quadrangle.roomMazeRatio = desc.quadrangle.centerMazeRatio = 100;
    // Three is a wish, not a promise: only normal rooms with odd sides of five or more can become
    // mazes, so a floor may end up with fewer.
    desc.standard.roomMazeCount = desc.twelvePartition.roomMazeCount = desc.nPartition.roomMazeCount =
        desc.fourRooms.roomMazeCount = desc.spiralWay.roomMazeCount = desc.quadrangle.roomMazeCount = 3;
}

struct PropertyCase {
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
    // At 100 both rolls succeed, so walls and maze walls become Water whatever the seed.
    for (GenWaterRatios* ratios : AllRatios(water.desc)) {
        ratios->wallWaterRatio = 100;
        ratios->mazeWaterRatio = 100;
    }
    WantMazes(water.desc);
    cases.push_back({"water walls and mazes", water});

    FloorRequest rivers;
    // Waterways and ponds are rolled only for floors whose walls are Wall. So wallWaterRatio keeps
    // its default of 0 here, and this case can't be merged with the one above.
    for (GenWaterRatios* ratios : AllRatios(rivers.desc)) {
        ratios->waterwayRatio = 100;
        ratios->pondRatio = 100;
    }
    rivers.flags = GenWantShop | GenWantMonsterHouse;
    cases.push_back({"rivers and ponds", rivers});

    FloorRequest hard;
    hard.wallKind = eCellType::HardWall;
    WantMazes(hard.desc);
    cases.push_back({"hard walls and mazes", hard});
    return cases;
}

// The monster houses and shops a floor of the kind has, given its wishes.
struct SpecialRooms {
    int monsterHouses;
    int shops;
};

// Maps a kind and its request flags to exact counts. With GenWantShop alone, FourRooms gives {0,
// 1}, Warp {0, 0} and DualPartition {1, 0}.
SpecialRooms ExpectedSpecialRooms(eGenerateType::Value kind, std::uint8_t flags) {
    const int monsterHouse = (flags & GenWantMonsterHouse) != 0 ? 1 : 0;
    const int shop = (flags & GenWantShop) != 0 ? 1 : 0;
    switch (kind) {
        case eGenerateType::BigOneRoom:
        case eGenerateType::DualPartition:
        case eGenerateType::QuadPartition:
            return {1, 0};  // whatever the wishes
        case eGenerateType::Warp:
            return {monsterHouse, 0};
        default:
            return {monsterHouse, shop};
    }
}

// Kinds whose floor joins every room to the others.
bool JoinsItsRooms(eGenerateType::Value kind) {
    return kind != eGenerateType::BigOneRoom && kind != eGenerateType::Warp;
}

// The outermost ring must remain HardWall, though corridors, water and rooms are all dug near it.
// The ASSERT leaves this helper at the first bad cell, and the caller goes on with its other
// checks.
void ExpectFrameIntact(const GeneratedFloor& floor) {
    const int width = floor.cells.GetWidth();
    const int height = floor.cells.GetHeight();
    for (const CCell& cell : floor.cells.Cells()) {
        if (cell.GetX() == 0 || cell.GetY() == 0 || cell.GetX() == width - 1 || cell.GetY() == height - 1) {
            ASSERT_EQ(cell.GetKind(), eCellType::HardWall) << cell.GetX() << "," << cell.GetY();
        }
    }
}

// Checks the link between cells and rooms from both ends: a cell's index must name a room whose
// inclusive bounds hold the cell, and the bounds must stay off the frame.
void ExpectRoomsInsideTheGrid(const GeneratedFloor& floor) {
    for (const CCell& cell : floor.cells.Cells()) {
        ASSERT_LT(cell.GetRoomIndex(), static_cast<int>(floor.rooms.size()));
        if (cell.GetRoomIndex() >= 0) {
            const GenRoom& room = floor.rooms[cell.GetRoomIndex()];
            ASSERT_TRUE(cell.GetX() >= room.left && cell.GetX() <= room.right && cell.GetY() >= room.top &&
                        cell.GetY() <= room.bottom);
        }
    }
    for (const GenRoom& room : floor.rooms) {
        EXPECT_GE(room.left, 1);
        EXPECT_GE(room.top, 1);
        // The frame takes column width - 1, so width - 2 is the last column a room may use: 58 on
        // a grid 60 wide.
        EXPECT_LE(room.right, floor.cells.GetWidth() - 2);
        EXPECT_LE(room.bottom, floor.cells.GetHeight() - 2);
        // Doors have the kind Entrance, so IsFloor is asked instead of comparing the kind with
        // Floor.
        for (const TaPoint& entrance : room.entrances) {
            EXPECT_TRUE(floor.cells.GetCell(entrance.x, entrance.y)->IsFloor());
        }
    }
}

}  // namespace

TEST(GeneratorTable, EveryKindHasAGeneratorReadingItsOwnBlock) {
    for (eGenerateType::Value kind : kAllKinds) {
        // Only the block the kind reads turns its walls to water.
        for (int wet = 0; wet < 10; ++wet) {
            FloorRequest request;
            request.waterways = false;
            // The request is new in each pass, so just one block is at 100 and the others keep
            // their default of 0. A generator reading a wrong block gives 0 where 100 is expected.
            AllRatios(request.desc)[wet]->wallWaterRatio = 100;
            const std::unique_ptr<IMapGenerator> generator = CreateMapGenerator(kind);
            ASSERT_NE(generator, nullptr);
            const int kindBlock =
                kind <= eGenerateType::SpiralWay ? kind : kind - 1;  // both spirals share one
            EXPECT_EQ(generator->GetWallWaterRatio(request.desc), wet == kindBlock ? 100 : 0)
                << eGenerateType::kNames[kind] << " " << wet;
        }
    }
    EXPECT_EQ(CreateMapGenerator(eGenerateType::MaxGenerate), nullptr);
}

TEST(GeneratorTable, EveryKindKeepsItsFloorInsideTheGridWithItsSpecialRoomsJoined) {
    for (eGenerateType::Value kind : kAllKinds) {
        for (const PropertyCase& c : PropertyCases()) {
            for (std::uint32_t seed = 1; seed <= 25; ++seed) {
                FloorRequest request = c.request;
                request.seed = seed;
                const GeneratedFloor floor = GenerateFloor(kind, request);
                // Each failure below, also one inside a helper, is reported with the kind, case,
                // seed and drawn floor, which is enough to repeat it.
                SCOPED_TRACE(std::string(eGenerateType::kNames[kind]) + ", " + c.name + ", seed " +
                             std::to_string(seed) + "\n" + FloorToText(floor.cells));
                ASSERT_FALSE(floor.rooms.empty());
                ExpectFrameIntact(floor);
                ExpectRoomsInsideTheGrid(floor);

                // Standard is held to no count of special rooms, only to the other checks of this
                // loop.
                if (kind != eGenerateType::Standard) {
                    const SpecialRooms expected = ExpectedSpecialRooms(kind, request.flags);
                    const int mazes =
                        CountRooms(floor, eRoomType::Maze) + CountRooms(floor, eRoomType::WaterMaze);
                    // A one-room floor whose room became a maze has no monster house.
                    EXPECT_EQ(CountRooms(floor, eRoomType::MonsterHouse) +
                                  (kind == eGenerateType::BigOneRoom ? mazes : 0),
                              expected.monsterHouses);
                    EXPECT_EQ(CountRooms(floor, eRoomType::Shop), expected.shops);
                    EXPECT_EQ(CountRooms(floor, eRoomType::BuriedTreasure), 0);
                }
                if (JoinsItsRooms(kind)) {
                    std::set<int> all;
                    for (int i = 0; i < static_cast<int>(floor.rooms.size()); ++i) {
                        // Buried treasure rooms are expected to be out of reach, and as the two
                        // sets must be equal, reaching one fails the test too. This matters for
                        // Standard alone, since the other kinds were just checked to have none.
                        if (floor.rooms[i].type != eRoomType::BuriedTreasure) {
                            all.insert(i);
                        }
                    }
                    EXPECT_EQ(ReachableRooms(floor), all);
                } else {
                    EXPECT_EQ(CountCells(floor, eCellType::Corridor), 0);
                    EXPECT_EQ(CountCells(floor, eCellType::Entrance), 0);
                }
            }
        }
    }
}

TEST(GeneratorTable, WithoutCorridorsEveryKindDigsNone) {
    for (eGenerateType::Value kind : kAllKinds) {
        FloorRequest request;
        // Only Corridor cells are counted, since joining two rooms still makes their entrances
        // under GenNoCorridors.
        request.flags = GenNoCorridors | GenWantShop;
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            request.seed = seed;
            EXPECT_EQ(CountCells(GenerateFloor(kind, request), eCellType::Corridor), 0)
                << eGenerateType::kNames[kind] << " " << seed;
        }
    }
}

TEST(GeneratorTable, TheSameSeedGivesTheSameFloorOfEveryKind) {
    FloorRequest request;
    request.flags = GenWantShop | GenWantMonsterHouse;
    WantMazes(request.desc);
    for (eGenerateType::Value kind : kAllKinds) {
        // The set keeps distinct drawings, so a size above 5 from six seeds means that no two
        // floors are alike, while a size above 1 needs just two different ones.
        std::set<std::string> floors;
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            request.seed = seed;
            const GeneratedFloor first = GenerateFloor(kind, request);
            const GeneratedFloor second = GenerateFloor(kind, request);
            EXPECT_EQ(FloorToText(first.cells), FloorToText(second.cells)) << eGenerateType::kNames[kind];
            ASSERT_EQ(first.rooms.size(), second.rooms.size());
            // The drawn text shows only the cells, so the room types and the entrances, with their
            // order, are compared separately.
            for (std::size_t i = 0; i < first.rooms.size(); ++i) {
                EXPECT_EQ(first.rooms[i].entrances, second.rooms[i].entrances);
                EXPECT_EQ(first.rooms[i].type, second.rooms[i].type);
            }
            floors.insert(FloorToText(first.cells));
        }
        // A one-room floor that fills the interior is the same for many seeds; the others vary.
        EXPECT_GT(floors.size(), kind == eGenerateType::BigOneRoom ? 1U : 5U) << eGenerateType::kNames[kind];
    }
}

// Any description on any grid size generates without writing outside the grid or dividing by zero
// (the sanitizer build runs this too) and leaves every cell a known kind.
TEST(GeneratorTable, AnyDescriptionAndSizeStaysInsideTheGrid) {
    std::uint32_t state = 54321;
    auto next = [&state] {
        // A linear congruential generator with a fixed start, so each run tries the same 11 * 150
        // = 1650 floors. The low bits of such a generator repeat quickly, hence the shift, which
        // leaves 24 bits.
        state = state * 1664525U + 1013904223U;
        return state >> 8;
    };
    // Copying the description out to bytes and back with memcpy is defined only for a trivially
    // copyable type.
    static_assert(std::is_trivially_copyable_v<GeneratorDesc>);
    for (eGenerateType::Value kind : kAllKinds) {
        for (int i = 0; i < 150; ++i) {
            FloorRequest request;
            request.seed = next();
            // Sizes run from 1 to 127, so grids with no cell inside the frame can come up.
            request.width = 1 + static_cast<int>(next() % 127);
            request.height = 1 + static_cast<int>(next() % 127);
            request.flags = static_cast<std::uint8_t>(next() & 0x37);
            request.wallKind = static_cast<eCellType::Value>(next() % eCellType::MaxCell);
            unsigned char bytes[sizeof(GeneratorDesc)];
            std::memcpy(bytes, &request.desc, sizeof bytes);
            for (unsigned char& byte : bytes) {
                // About one byte in four is replaced, so ratios above 100, sizes of zero and
                // minimums above their maximums can occur beside defaults.
                byte = static_cast<unsigned char>(next() % 4 == 0 ? next() : byte);
            }
            std::memcpy(&request.desc, bytes, sizeof bytes);
            const GeneratedFloor floor = GenerateFloor(kind, request);
            for (const CCell& cell : floor.cells.Cells()) {
                ASSERT_LT(static_cast<int>(cell.GetKind()), eCellType::MaxCell);
            }
        }
    }
}
