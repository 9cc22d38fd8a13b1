/*
 * Checks the parts a floor is made of: cells with their neighbours, terrain class and occupants,
 * rooms, the text form of a floor, and the grid that owns the cells. Records are written with a
 * Serializer and read back, and a refused read must leave its target as it was. Occupants are
 * saved as ids, so the object manager has to hold the live objects before they are read. The later
 * tests put one grid through reuse, growth and moves, and compare it with a fresh grid or with its
 * own parallel array of kinds.
 */
#include "map/Cell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "map/CellGrid.h"
#include "map/FloorText.h"
#include "map/GameObjManager.h"
#include "map/Room.h"
#include "persist/Serializer.h"
#include "support/FloorFixtures.h"
#include "support/GameObjFakes.h"

namespace {

// Takes the grid out of the optional by move, which keeps the links between its cells intact.
CCellGrid Grid(std::string_view text) {
    std::optional<CCellGrid> grid = FloorFromText(text);
    EXPECT_TRUE(grid.has_value());
    return std::move(*grid);
}

}  // namespace

TEST(CellGrid, CornerCellsHaveNoNeighboursOutside) {
    CCellGrid grid;
    ASSERT_TRUE(grid.Create(4, 3));
    const CCell& topLeft = grid.Cells()[0];
    // Five of the eight directions leave the grid from its top left corner; the other three are
    // checked below.
    for (eDirectionType::Value d :
         {eDirectionType::North, eDirectionType::NorthEast, eDirectionType::SouthWest, eDirectionType::West,
          eDirectionType::NorthWest}) {
        EXPECT_EQ(topLeft.GetNeighbour(d), nullptr);
    }
    EXPECT_EQ(topLeft.GetNeighbour(eDirectionType::East), grid.GetCell(1, 0));
    EXPECT_EQ(topLeft.GetNeighbour(eDirectionType::SouthEast), grid.GetCell(1, 1));
    EXPECT_EQ(topLeft.GetNeighbour(eDirectionType::South), grid.GetCell(0, 1));
    // Cells are numbered row by row: 3 + 2 * 4 = 11, the last of twelve.
    EXPECT_EQ(grid.GetCell(3, 2)->GetIndex(), 11);
    EXPECT_EQ(grid.GetCell(4, 0), nullptr);
}

TEST(CellGrid, SizesOver127AreRefused) {
    CCellGrid grid;
    EXPECT_TRUE(grid.Create(127, 127));
    // The limit holds for each side by itself: 128 x 40 is only 5120 cells, far fewer than the
    // 16129 accepted above, and is still refused.
    EXPECT_FALSE(grid.Create(128, 40));
    EXPECT_FALSE(grid.Create(60, 128));
    EXPECT_FALSE(grid.Create(0, 10));
    // A refused Create leaves an empty grid, not the 127 x 127 one made first.
    EXPECT_EQ(grid.GetWidth(), 0);
    EXPECT_TRUE(grid.Cells().empty());
}

TEST(Cell, TerrainClassesFollowKindAndBorderFlags) {
    struct Case {
        eCellType::Value kind;
        std::uint8_t flags;
        int terrainClass;
    };
    // The order of precedence shows in the cases with marks. On open ground wind beats water (4,
    // not 7) and water beats fire (7, not 8). Wind also overrides water and fire cells, but a wall
    // keeps its class 2 under the wind mark.
    const Case cases[] = {
        {eCellType::None, 0, 0},
        {eCellType::Floor, 0, 1},
        {eCellType::Door, 0, 1},
        {eCellType::Corridor, CellNextToWater, 7},
        {eCellType::Floor, CellNextToWater | CellNextToFire, 7},
        {eCellType::Entrance, CellNextToFire, 8},
        {eCellType::Floor, CellWindMark | CellNextToWater, 4},
        {eCellType::Wall, CellWindMark, 2},
        {eCellType::HardWall, 0, 3},
        {eCellType::Impenetrable, 0, 4},
        {eCellType::Water, 0, 5},
        {eCellType::Water, CellWindMark, 4},
        {eCellType::Fire, 0, 6},
        {eCellType::Fire, CellWindMark, 4},
    };
    for (const Case& c : cases) {
        CCell cell;
        cell.SetKind(c.kind);
        cell.SetBorderFlags(c.flags);
        EXPECT_EQ(cell.GetTerrainClass(), c.terrainClass) << static_cast<int>(c.kind) << " " << int{c.flags};
    }
}

TEST(Cell, RecordAndOccupantsRoundTripThroughTheObjectManager) {
    FakeClasses classes;
    FakeTextures textures;
    CGameObjManager objects(classes, textures);
    IGameObj* actor = objects.CreateActor(1, 3, 5, 0, 0);
    IGameObj* item = objects.CreateItem(nullptr);

    // Two cells: the first is written and the second is read into.
    CCellGrid grid = Grid("..\n");
    CCell& cell = grid.Cells()[0];
    cell.SetRoomIndex(2);
    cell.SetAuxiliary(17);
    cell.SetBorderFlags(CellNextToFire);
    cell.SetSeen(true);
    cell.SetOccupant(eGameObjType::Actor, actor);
    cell.SetOccupant(eGameObjType::Item, item);
    Serializer out;
    cell.Serialize(out);
    cell.WriteOccupants(out);
    // The cell's own record is three 4-byte numbers and two bytes, 14 in all, and the four
    // occupant ids add 16.
    ASSERT_EQ(out.Size(), 30U);

    CCell& restored = grid.Cells()[1];
    Deserializer in(out.Data());
    ASSERT_TRUE(restored.Deserialize(in));
    // Reads on from where the cell's record ended, so the two reads must follow the order of the
    // two writes. The ids are looked up in the manager that made the objects.
    ASSERT_TRUE(restored.ReadOccupants(in, objects));
    EXPECT_EQ(restored.GetRoomIndex(), 2);
    EXPECT_EQ(restored.GetAuxiliary(), 17);
    EXPECT_EQ(restored.GetKind(), eCellType::Floor);
    EXPECT_EQ(restored.GetBorderFlags(), CellNextToFire);
    EXPECT_TRUE(restored.IsSeen());
    EXPECT_EQ(restored.GetOccupant(eGameObjType::Actor), actor);
    EXPECT_EQ(restored.GetOccupant(eGameObjType::Item), item);
    // A slot that was empty when written comes back empty.
    EXPECT_EQ(restored.GetOccupant(eGameObjType::Effect), nullptr);
}

TEST(Cell, OccupantIdsWithoutAMatchingLiveObjectLeaveTheSlotEmpty) {
    FakeClasses classes;
    FakeTextures textures;
    CGameObjManager objects(classes, textures);
    IGameObj* item = objects.CreateItem(nullptr);
    Serializer out;
    for (std::int32_t id : {999999, -1, -1, item->GetId()}) {  // an unknown id; an item in the terrain slot
        out.WriteU32(static_cast<std::uint32_t>(id));
    }
    CCell cell;
    Deserializer in(out.Data());
    // An id that finds no fitting object is not an error: the read succeeds and the slot stays
    // empty. An item's id in the terrain slot is dropped because its type does not match.
    ASSERT_TRUE(cell.ReadOccupants(in, objects));
    for (int type = 0; type < MaxGameObjType; ++type) {
        EXPECT_EQ(cell.GetOccupant(static_cast<eGameObjType>(type)), nullptr);
    }
}

TEST(Cell, CorruptRecordsAreRefused) {
    Serializer badKind;
    // The third number is the kind, and 10 is none.
    for (std::int32_t value : {-1, -1, 10}) {
        badKind.WriteU32(static_cast<std::uint32_t>(value));
    }
    // The two flag bytes bring the record to its full length, so that the kind is the only thing
    // wrong with it.
    badKind.WriteU8(0);
    badKind.WriteU8(0);
    Serializer shortRecord;
    // Four bytes, where a cell's record needs 14 and its occupants need 16.
    shortRecord.WriteU32(0);

    for (const Serializer* record : {&badKind, &shortRecord}) {
        CCell cell;
        // A kind that neither record holds, so a read that wrote before it had checked everything
        // would show.
        cell.SetKind(eCellType::Wall);
        Deserializer in(record->Data());
        EXPECT_FALSE(cell.Deserialize(in));
        EXPECT_EQ(cell.GetKind(), eCellType::Wall);
    }
    FakeClasses classes;
    FakeTextures textures;
    CGameObjManager objects(classes, textures);
    Deserializer cut(shortRecord.Data());
    CCell cell;
    EXPECT_FALSE(cell.ReadOccupants(cut, objects));
}

TEST(Room, ContainsAndOverlapsCountBorderCells) {
    CRoom room;
    room.left = 2;
    room.right = 5;
    room.top = 3;
    room.bottom = 4;
    EXPECT_TRUE(room.Contains(2, 3, 0));
    EXPECT_TRUE(room.Contains(5, 4, 0));
    EXPECT_FALSE(room.Contains(6, 4, 0));
    // The last argument widens the room on each side: (6, 5) lies one cell beyond the corner (5,
    // 4), so a margin of 1 takes it in.
    EXPECT_TRUE(room.Contains(6, 5, 1));

    CRoom sharing = room;  // shares the column x = 5
    sharing.left = 5;
    sharing.right = 8;
    CRoom apart = room;  // the next column on
    apart.left = 6;
    apart.right = 9;
    EXPECT_TRUE(room.Overlaps(sharing, 0));
    // The columns 2 to 5 and 6 to 9 touch without sharing one, and touching is not overlapping.
    // With a margin of 1 the first room reaches column 6.
    EXPECT_FALSE(room.Overlaps(apart, 0));
    EXPECT_TRUE(room.Overlaps(apart, 1));
}

TEST(Room, RecordRoundTripsAndAnEmptyOneIs20Bytes) {
    CRoom room;
    room.kind = eRoomType::Shop;
    room.left = 3;
    room.right = 9;
    room.top = 4;
    room.bottom = 8;
    Serializer empty;
    room.Serialize(empty);
    // The kind and the four sides take 12 bytes and the counts of the two lists 8, which are
    // written even when the lists are empty.
    EXPECT_EQ(empty.Size(), 20U);

    // The entrances lie one cell outside the sides, at columns 2 and 10 of a room from 3 to 9. The
    // record has to accept them, so reading must not hold them against the room's bounds.
    room.entrances = {{2, 5}, {10, 7}};
    room.doors = {{3, 5}};
    Serializer out;
    room.Serialize(out);
    // Two entrances and one door at 8 bytes each: 20 + 24 = 44.
    EXPECT_EQ(out.Size(), 20U + 3 * 8);
    CRoom restored;
    Deserializer in(out.Data());
    ASSERT_TRUE(restored.Deserialize(in));
    EXPECT_EQ(restored.kind, eRoomType::Shop);
    EXPECT_EQ(restored.right, 9);
    EXPECT_EQ(restored.bottom, 8);
    EXPECT_EQ(restored.entrances, room.entrances);
    EXPECT_EQ(restored.doors, room.doors);
}

TEST(Room, CorruptRecordsAreRefused) {
    CRoom good;
    good.entrances = {{1, 1}};
    Serializer base;
    good.Serialize(base);

    // Each entry is a copy of the good record with a single thing spoiled, so every check in the
    // reader is met alone.
    std::vector<std::vector<std::uint8_t>> corrupt;
    corrupt.push_back(base.Data());
    corrupt.back()[0] = 6;  // not a room kind
    corrupt.push_back(base.Data());
    corrupt.back()[4] = 5;  // left 5 > right 0
    corrupt.push_back(base.Data());
    corrupt.back()[12] = 0xFF;  // 255 entrances in a record that holds one
    corrupt.push_back(base.Data());
    corrupt.back().pop_back();  // the door count cut short

    for (const auto& bytes : corrupt) {
        CRoom room;
        // Set beforehand so that a refused read can be seen to leave the room alone.
        room.kind = eRoomType::Maze;
        Deserializer in(bytes);
        EXPECT_FALSE(room.Deserialize(in));
        EXPECT_EQ(room.kind, eRoomType::Maze);
        // In the record that is cut short the entrance itself is whole and is read before the door
        // count fails, so lists may be handed over only once the entire record has been read.
        EXPECT_TRUE(room.entrances.empty());
    }
}

TEST(FloorText, TextRoundTripsAndRefusesRaggedRows) {
    // Seven rows of four characters, addressed as column, row from 0: (2, 2) is the apostrophe, a
    // door, and (1, 5) is the space, a wall.
    const std::string text = "%%%%\n%.#%\n%+'%\n%~^%\n%&?%\n% .%\n%%%%\n";
    std::optional<CCellGrid> grid = FloorFromText(text);
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(grid->GetCell(1, 1)->GetKind(), eCellType::Floor);
    EXPECT_EQ(grid->GetCell(2, 2)->GetKind(), eCellType::Door);
    EXPECT_EQ(grid->GetCell(1, 5)->GetKind(), eCellType::Wall);
    EXPECT_EQ(FloorToText(*grid), text);
    EXPECT_FALSE(FloorFromText("...\n..\n").has_value());
    // A character that stands for no cell kind refuses the whole text.
    EXPECT_FALSE(FloorFromText("..x\n").has_value());
}

namespace {

// Everything a cell shows, its neighbours as cell indexes (−1 outside the grid).
std::string DescribeCell(const CCell& cell) {
    // Pointers are turned into indexes or into set and not set, since the cells of two grids never
    // share addresses and could not be compared otherwise.
    std::string text = std::to_string(cell.GetX()) + "," + std::to_string(cell.GetY()) + " #" +
                       std::to_string(cell.GetIndex()) + " kind " + std::to_string(cell.GetKind()) +
                       " room " + std::to_string(cell.GetRoomIndex()) + " aux " +
                       std::to_string(cell.GetAuxiliary()) + " border " +
                       std::to_string(cell.GetBorderFlags()) + " seen " + std::to_string(cell.IsSeen()) +
                       " transient " + std::to_string(cell.GetTransientFlags()) + " path " +
                       std::to_string(cell.pathCost) + "/" + std::to_string(cell.pathEstimate) + "/" +
                       std::to_string(cell.pathPredecessor != nullptr) + " occupants";
    for (int type = 0; type < MaxGameObjType; ++type) {
        text += cell.GetOccupant(static_cast<eGameObjType>(type)) != nullptr ? " x" : " -";
    }
    text += " neighbours";
    for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
        const CCell* neighbour = cell.GetNeighbour(static_cast<eDirectionType::Value>(d));
        text += " " + std::to_string(neighbour != nullptr ? neighbour->GetIndex() : -1);
    }
    return text;
}

// Leaves marks on every cell that no generator writes, as a floor in play does.
void MarkAsPlayed(CCellGrid& grid, IGameObj& occupant) {
    for (CCell& cell : grid.Cells()) {
        cell.SetSeen(true);
        cell.SetTransientFlags(CellPathClosed | CellTransitMark);
        cell.SetBorderFlags(CellNextToWater | CellWindMark);
        cell.SetAuxiliary(5);
        cell.pathCost = 3;
        cell.pathEstimate = 4;
        // Any non-null pointer will do, as the description only tells whether a predecessor is
        // set.
        cell.pathPredecessor = &cell;
        for (int type = 0; type < MaxGameObjType; ++type) {
            // The same object goes into every slot whatever its type: only an empty slot counts as
            // clean later.
            cell.SetOccupant(static_cast<eGameObjType>(type), &occupant);
        }
    }
}

}  // namespace

// A floor change makes the next floor in the grid of the one before: nothing of the old floor may
// show through, whether the new floor has as many cells or fewer.
TEST(CellGrid, AFloorMadeInTheGridBeforeIsTheFloorOfAFreshGrid) {
    TestObj occupant(GameObjCreation{});
    struct Sizes {
        int oldWidth, oldHeight, width, height;
    };
    // First the same size, then 3500 cells shrunk to 1728. Neither needs more room than the grid
    // already has.
    for (const Sizes sizes : {Sizes{60, 40, 60, 40}, Sizes{70, 50, 48, 36}}) {
        for (int kind = 0; kind < eGenerateType::MaxGenerate; ++kind) {
            const auto generateType = static_cast<eGenerateType::Value>(kind);
            FloorRequest before;
            before.width = sizes.oldWidth;
            before.height = sizes.oldHeight;
            FloorRequest next;
            next.seed = 2;
            next.width = sizes.width;
            next.height = sizes.height;
            GeneratedFloor reused = GenerateFloor(generateType, before);
            MarkAsPlayed(reused.cells, occupant);
            // Taken before the floor is made again, to prove that the old memory is used. With new
            // storage the comparison below would pass without testing anything.
            const CCell* oldStorage = reused.cells.Cells().data();
            RegenerateFloor(reused, generateType, next);
            ASSERT_EQ(reused.cells.Cells().data(), oldStorage) << "the grid's memory is reused";

            // The same request as the reused floor got, so generation must depend on the request
            // alone for the two to match.
            const GeneratedFloor fresh = GenerateFloor(generateType, next);
            ASSERT_EQ(reused.cells.Cells().size(), fresh.cells.Cells().size());
            for (std::size_t i = 0; i < fresh.cells.Cells().size(); ++i) {
                ASSERT_EQ(DescribeCell(reused.cells.Cells()[i]), DescribeCell(fresh.cells.Cells()[i]))
                    << eGenerateType::kNames[kind] << ", " << sizes.width << " x " << sizes.height;
            }
        }
    }
}

TEST(CellGrid, AGridLargerThanItsStorageGetsNewStorageAndAMovedGridKeepsItsLinks) {
    CCellGrid grid;
    ASSERT_TRUE(grid.Create(3, 2));
    // Twenty cells do not fit in the storage of six, so the neighbour links have to be set anew
    // for the new addresses.
    ASSERT_TRUE(grid.Create(5, 4));
    EXPECT_EQ(grid.GetCell(4, 3)->GetNeighbour(eDirectionType::NorthWest), grid.GetCell(3, 2));

    CCellGrid moved = std::move(grid);
    // Reading the grid after the move is intended: it must be empty, with no size left over.
    EXPECT_EQ(grid.GetWidth(), 0);
    EXPECT_TRUE(grid.Cells().empty());
    EXPECT_EQ(moved.GetCell(0, 0)->GetNeighbour(eDirectionType::SouthEast), moved.GetCell(1, 1));
    EXPECT_EQ(moved.GetCell(4, 0)->GetNeighbour(eDirectionType::East), nullptr);
    ASSERT_TRUE(grid.Create(2, 2)) << "a grid moved from is usable";
    EXPECT_EQ(grid.GetCell(1, 1)->GetNeighbour(eDirectionType::West), grid.GetCell(0, 1));
}

namespace {

// The array holds plain bytes; the cast back lets them be compared with a cell's own kind.
eCellType::Value ArrayKind(const CCellGrid& grid, int index) {
    return static_cast<eCellType::Value>(grid.Kinds()[index]);
}

}  // namespace

// Every way a cell's kind changes (a floor's making in new or reused storage, the frame, a broken or
// made wall, a terrain change, a loaded record, a move of the grid) leaves the grid's kind array
// equal to the cells' kinds, byte for byte and of the grid's size.
TEST(CellGrid, TheKindArrayFollowsEveryChangeOfACellsKind) {
    GeneratedFloor floor = GenerateFloor(eGenerateType::Standard, FloorRequest{});
    CCellGrid& grid = floor.cells;
    FloorRequest nextFloor;
    nextFloor.seed = 3;
    Serializer waterRecord;
    {
        // Any cell can write a record, also one outside a grid. Here it supplies a water cell to
        // load into the grid later.
        CCell water;
        water.SetKind(eCellType::Water);
        water.Serialize(waterRecord);
    }
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes build on each other and run in this order: each starts from the grid the one
    // before left, and the coordinates used must exist in it.
    const Change changes[] = {
        {"the floor generated", [] {}},
        {"a wall broken", [&] { grid.GetCell(0, 0)->SetKind(eCellType::Floor); }},
        {"a wall made", [&] { grid.GetCell(30, 20)->SetKind(eCellType::Wall); }},
        {"a door put in", [&] { grid.GetCell(1, 1)->SetKind(eCellType::Door); }},
        {"a record loaded",
         [&] {
             // The reader is made anew inside the change, as it starts at the first byte of the
             // record.
             Deserializer in(waterRecord.Data());
             ASSERT_TRUE(grid.GetCell(2, 2)->Deserialize(in));
         }},
        {"the floor made again in the same storage",
         [&] { RegenerateFloor(floor, eGenerateType::Warp, nextFloor); }},
        {"a smaller grid in the same storage",
         [&] {
             ASSERT_TRUE(grid.Create(5, 4));
             // All 5 * 4 = 20 cells must be None again, so the smaller grid shows nothing of the
             // floor that used this storage before.
             EXPECT_EQ(std::count(grid.Kinds().begin(), grid.Kinds().end(), CellKindByte{eCellType::None}),
                       20);
         }},
        {"the frame set", [&] { grid.SetFrame(eCellType::HardWall); }},
        {"a larger grid in new storage",
         [&] {
             ASSERT_TRUE(grid.Create(127, 127));
             grid.SetFrame(eCellType::Wall);
         }},
        {"the grid moved", [&] { grid = CCellGrid(std::move(grid)); }},
        {"a cell of the moved grid changed", [&] { grid.GetCell(126, 126)->SetKind(eCellType::Fire); }},
    };
    for (const Change& change : changes) {
        change.apply();
        // The size is checked first: a shrunken grid must shorten its array too, and the loop
        // below looks up each cell's index in it.
        ASSERT_EQ(grid.Kinds().size(), grid.Cells().size()) << change.name;
        for (const CCell& cell : grid.Cells()) {
            ASSERT_EQ(ArrayKind(grid, cell.GetIndex()), cell.GetKind())
                << change.name << " at " << cell.GetX() << "," << cell.GetY();
        }
    }
    // 126 + 126 * 127 = 16128 is the last cell, turned to fire after the move. It shows that moved
    // cells write into the array of the grid that now owns them.
    EXPECT_EQ(ArrayKind(grid, 126 + 126 * 127), eCellType::Fire);
    // Index 128 is cell (1, 1), just inside the wall frame, which therefore covers only the
    // outermost cells.
    EXPECT_EQ(ArrayKind(grid, 1 + 127), eCellType::None);
}
