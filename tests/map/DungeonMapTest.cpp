// The floor's structure: building it from the floor description, and its section of the suspend save.
#include "map/DungeonMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "map/FloorText.h"
#include "map/RecordIo.h"
#include "persist/Serializer.h"
#include "support/MapFakes.h"
#include "support/PackageFixture.h"
#include "tools/datagen/Base64Text.h"
#include "tools/datagen/FloorRecipe.h"

using ::testing::HasSubstr;

namespace {

// Two rooms joined through the entrances (4, 2) and (6, 2); water inside the second room.
constexpr const char* kLayout =
    "[cells]\n"
    "%%%%%%%%%%\n"
    "%...%%%..%\n"
    "%...+#+..%\n"
    "%...%%%~.%\n"
    "%%%%%%%%%%\n"
    "[rooms]\n"
    "..........\n"
    ".111...22.\n"
    ".111...22.\n"
    ".111...22.\n"
    "..........\n"
    "[legend ground]\n"
    ". 0 0\n"
    "% 1 0\n"
    "~ 2 0\n"
    "# 3 0\n"
    "+ 3 1\n"
    "[layer ground]\n"
    "%%%%%%%%%%\n"
    "%...%%%..%\n"
    "%...+#+..%\n"
    "%...%%%~.%\n"
    "%%%%%%%%%%\n"
    "[lua]\n";

// The text only works appended to a layout, because LAYOUT is the table that the rendered recipe
// puts in front of it. Sizes, cells, rooms and tiles all come from that one drawing, so they can't
// disagree with each other.
constexpr const char* kFixedFloor =
    "FloorDesc = { map_type = eMapType.FixedMap, map_size = { LAYOUT.width, LAYOUT.height },"
    "  player_point = { 1, 1 }, floor_type = eFloorType.Stronghold, enable_dimness = true,"
    "  level_elements = LAYOUT.cells, room_types = LAYOUT.rooms,"
    "  layers = { { priority = 12, visibility = true, texture_id = 0, base64str = LAYOUT.layers.ground } } }";

constexpr const char* kDungeon = "DungeonDesc = {} DropRangeTable = {}";

class DungeonMapTest : public PackageFixture {
protected:
    // The generators have to be registered before any test calls Build, since a floor that names a
    // generator kind without a class fails to build.
    DungeonMapTest() { parts.map.CreateGenerators(package); }

    // Loads the floor chunks as floors 0, 1, … and builds floor `index`.
    bool BuildFloor(const std::vector<std::string>& floors, int index = 0) {
        // The order matters: Load supplies the chunks, LoadFloorScript makes one of them the
        // current floor, and Build reads that current floor. A script that fails to load is
        // reported here, while the result of Build goes back to the caller, so tests can also
        // expect a refusal.
        Load(kDungeon, floors);
        EXPECT_TRUE(package.LoadFloorScript(index));
        return parts.map.Build();
    }
    // kLayout ends with its [lua] heading, so whatever is appended becomes the body of that
    // section. Tests pass their own text to vary the description while keeping the same drawing.
    static std::string Fixed(const std::string& lua = kFixedFloor) {
        return datagen::RenderFloorRecipe(std::string(kLayout) + lua, "test.floor");
    }
    std::vector<std::uint8_t> Section() const {
        Serializer out;
        parts.map.Serialize(out);
        return out.Data();
    }

    MapParts parts;
    // This reference binds to a member of parts, so parts must stay declared above it; members are
    // initialised in declaration order.
    CDungeonMap& map = parts.map;
};

TEST_F(DungeonMapTest, AFixedFloorTakesItsCellsRoomsDoorsAndLayersFromTheLayout) {
    ASSERT_TRUE(BuildFloor({Fixed()}));
    // The drawing has plain floor at (3, 2) and (7, 2), but the built grid shows a door mark
    // there. A door is the room's own cell beside an entrance, and the build derives it; the
    // layout doesn't draw it.
    EXPECT_EQ(FloorToText(map.GetCells()),
              "%%%%%%%%%%\n"
              "%...%%%..%\n"
              "%..'+#+'.%\n"
              "%...%%%~.%\n"
              "%%%%%%%%%%\n");
    EXPECT_EQ(map.GetMapType(), eMapType::FixedMap);
    EXPECT_EQ(map.GetFloorType(), eFloorType::Stronghold);
    EXPECT_TRUE(map.IsDim());
    ASSERT_EQ(map.GetRooms().size(), 2u);
    const CRoom& second = map.GetRooms()[1];
    // Room bounds are inclusive: the mask marks columns 7 and 8 and rows 1 to 3. The entrance (6,
    // 2) lies just outside those bounds and its door (7, 2) just inside.
    EXPECT_EQ(second.left, 7);
    EXPECT_EQ(second.right, 8);
    EXPECT_EQ(second.top, 1);
    EXPECT_EQ(second.bottom, 3);
    EXPECT_EQ(second.entrances, (std::vector<TaPoint>{{6, 2}}));
    EXPECT_EQ(second.doors, (std::vector<TaPoint>{{7, 2}}));
    EXPECT_EQ(map.GetRoomIndex(2, 2), 0);
    EXPECT_EQ(map.GetRoomIndex(8, 3), 1);
    // A corridor cell belongs to no room and gives -1, and so does a coordinate outside the grid,
    // so callers can ask without checking the range first.
    EXPECT_EQ(map.GetRoomIndex(5, 2), -1);
    EXPECT_EQ(map.GetRoomIndex(-1, 2), -1);
    // Water borders: the water's neighbours are marked.
    EXPECT_NE(map.GetCell(8, 3)->GetBorderFlags() & CellNextToWater, 0);
    // The only water is at (7, 3). Cell (8, 3) touches it and (2, 2) is far away, so the mark has
    // to follow adjacency and not cover the whole floor.
    EXPECT_EQ(map.GetCell(2, 2)->GetBorderFlags() & CellNextToWater, 0);
    ASSERT_EQ(map.GetLayers().size(), 1u);
    const CLayer& layer = map.GetLayers()[0];
    EXPECT_FALSE(layer.generated);
    // Ten cells across at 100 pixels each give 1000.
    EXPECT_EQ(layer.pixelWidth, 1000);
    // Entries are stored row by row, so (4, 2) is 4 + 2 * 10 = 24. The legend's tile (3, 1)
    // becomes 3 + 1 * 8 = 11, on a sheet eight tiles wide.
    EXPECT_EQ(layer.GetEntries()[4 + 2 * 10].tileIndex, 11) << "the entrance's tile (3, 1)";
    EXPECT_EQ(layer.GetEntries()[7 + 3 * 10].tileIndex, 2);
}

TEST_F(DungeonMapTest, BuildingTwiceKeepsTheFirstGrid) {
    ASSERT_TRUE(BuildFloor({Fixed()}));
    // The changed cell and the added handle act as markers: if the refused second Build touched
    // the grid or the lists, one of them would be gone.
    map.GetCell(1, 1)->SetKind(eCellType::Water);
    map.NpcHandles().push_back(5);
    EXPECT_FALSE(map.Build());
    EXPECT_EQ(map.GetCell(1, 1)->GetKind(), eCellType::Water);
    EXPECT_EQ(map.NpcHandles().size(), 1u);
    // Clear is what permits another Build. The floor description stays loaded, so the same floor
    // comes back without running the script again, and both markers disappear.
    map.Clear();
    EXPECT_TRUE(map.Build());
    EXPECT_EQ(map.GetCell(1, 1)->GetKind(), eCellType::Floor);
    EXPECT_TRUE(map.NpcHandles().empty());
}

TEST_F(DungeonMapTest, AFixedFloorWithoutRoomTypesIsOneRoomOverTheWholeGrid) {
    ASSERT_TRUE(
        BuildFloor({Fixed("FloorDesc = { map_type = 1, map_size = { 10, 5 }, player_point = { 1, 1 },"
                          "level_elements = LAYOUT.cells }")}));
    ASSERT_EQ(map.GetRooms().size(), 1u);
    // The bounds are inclusive, so a 10 by 5 grid ends at column 9 and row 4. The outer walls
    // therefore lie inside this single room too.
    EXPECT_EQ(map.GetRooms()[0].right, 9);
    EXPECT_EQ(map.GetRooms()[0].bottom, 4);
    EXPECT_EQ(map.GetRoomIndex(2, 2), 0);
    EXPECT_TRUE(map.GetLayers().empty());
}

TEST_F(DungeonMapTest, AMaskThatMarksNoCellStillTakesItsRoomIndex) {
    // Regression: an empty mask made no room, so the rooms after it took the wrong indexes.
    std::string lua = kFixedFloor;
    const std::string rooms = "room_types = LAYOUT.rooms";
    // The search text must match kFixedFloor exactly, or find returns npos and replace throws. Lua
    // counts from 1 and the map from 0, so LAYOUT.rooms[1] becomes room 0 and LAYOUT.rooms[2], now
    // third in the list, becomes room 2.
    lua.replace(lua.find(rooms), rooms.size(), "room_types = { LAYOUT.rooms[1], '', LAYOUT.rooms[2] }");
    ASSERT_TRUE(BuildFloor({Fixed(lua)}));
    ASSERT_EQ(map.GetRooms().size(), 3u);
    EXPECT_EQ(map.GetRoomIndex(2, 2), 0);
    EXPECT_EQ(map.GetRoomIndex(8, 3), 2);
    EXPECT_EQ(map.GetRooms()[2].left, 7);
    EXPECT_TRUE(map.GetRooms()[1].entrances.empty());
    // The empty room survives the save.
    CDungeonMap other(parts.Services());
    Deserializer in(Section());
    in.SetVersion(2);
    ASSERT_TRUE(other.Deserialize(in));
    EXPECT_EQ(other.GetRooms().size(), 3u);
}

// Regression: a layout whose Base64 grid is shorter than the floor, or holds kinds that are no cell
// kinds, left cells undefined; they become HardWall, and a short tile grid leaves cells without a tile.
TEST_F(DungeonMapTest, ShortOrBadGridsBecomeHardWallOrNoTile) {
    // Seven records have to fill a floor of 4 * 3 = 12 cells. Record 3 is cell (3, 0) and holds a
    // bad kind; records 4 to 6 fill the first three cells of row 1; the last five cells get no
    // record. That gives the expected rows "...%", "...%" and "%%%%".
    std::vector<std::array<std::uint32_t, 4>> records(7, {1, 0, 1, 0});  // Floor
    records[3] = {1, 0, 3, 2};                                           // kind 11
    const std::string cells = datagen::EncodeFixedRecords(records);
    // Two tiles cover entries 0 and 1, so entry 2 is the first with -1. The second layer's text
    // has characters outside the Base64 alphabet, yet the layer is still created with no tiles,
    // which keeps the layer count at two.
    const std::string tiles = datagen::EncodeFixedRecords({{1, 0, 5, 0}, {1, 0, 5, 0}});
    testing::internal::CaptureStderr();
    ASSERT_TRUE(
        BuildFloor({"FloorDesc = { map_type = 1, map_size = { 4, 3 }, player_point = { 0, 0 },"
                    "level_elements = '" +
                    cells + "', layers = { { base64str = '" + tiles + "' }, { base64str = '!!' } } }"}));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(FloorToText(map.GetCells()), "...%\n...%\n%%%%\n");
    EXPECT_THAT(report, HasSubstr("level_elements holds fewer cells"));
    EXPECT_THAT(report, HasSubstr("fewer tiles"));
    ASSERT_EQ(map.GetLayers().size(), 2u);
    EXPECT_EQ(map.GetLayers()[0].GetEntries()[1].tileIndex, 5);
    EXPECT_EQ(map.GetLayers()[0].GetEntries()[2].tileIndex, -1);
    EXPECT_EQ(map.GetLayers()[1].GetEntries()[0].tileIndex, -1);
}

// PrintTo lets a failing case show its size text instead of a dump of the struct's bytes.
struct SizeCase {
    const char* size;
    friend void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.size; }
};

// The fixture already brings in the test base class, so the parameter comes from
// WithParamInterface; TestWithParam would add a second copy of that base.
class BadSizes : public DungeonMapTest, public ::testing::WithParamInterface<SizeCase> {};

// Regression: a floor size outside the grid's range made a grid the generators could not address.
TEST_P(BadSizes, AreRefusedWithAReport) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(BuildFloor({std::string("FloorDesc = { map_size = ") + GetParam().size +
                             ", player_point = { 0, 0 }, generator = { { 0, 1 } } }"}));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("is not a floor size"));
    // A refusal must leave no grid behind, not even one of a corrected size.
    EXPECT_EQ(map.GetWidth(), 0);
}

// The cases are a zero, a width that is too large, a negative height and a table without numbers.
// A floor of 60 by 40 builds in the procedural test, so in the second and third case just one of
// the two numbers is out of range.
INSTANTIATE_TEST_SUITE_P(Sizes, BadSizes,
                         ::testing::Values(SizeCase{"{ 0, 10 }"}, SizeCase{"{ 128, 40 }"},
                                           SizeCase{"{ 60, -3 }"}, SizeCase{"{}"}));

// With a single generator entry the choice doesn't depend on chance, so the test can name the
// generator used although the floor itself is random.
constexpr const char* kProcedural =
    "FloorDesc = { map_type = eMapType.ProceduralMap, map_size = { 60, 40 }, player_point = { -1, -1 },"
    "  wall_type = eCellType.Wall, enable_dimness = true, generator = { { eGenerateType.Standard, 1 } },"
    "  generator_desc = { Standard = { waterway_ratio = 100 } },"
    "  layers = { { priority = 12, visibility = true, texture_id = 1 }, { priority = 3 } } }";

TEST_F(DungeonMapTest, AProceduralFloorIsGeneratedWithItsFrameRoomsDoorsAndOneLayer) {
    // This must be set before the build, because Build combines it with the script's
    // enable_dimness; the script asks for dimness here and still doesn't get it.
    parts.world.revealed = true;
    ASSERT_TRUE(BuildFloor({kProcedural}));
    EXPECT_EQ(map.GetGeneratorUsed(), eGenerateType::Standard);
    EXPECT_FALSE(map.IsDim()) << "a revealed floor is built without dimness";
    for (const CCell& cell : map.GetCells().Cells()) {
        // Columns run from 0 to 59 and rows from 0 to 39, so these four comparisons select the
        // outermost ring of cells.
        const bool frame = cell.GetX() == 0 || cell.GetY() == 0 || cell.GetX() == 59 || cell.GetY() == 39;
        if (frame) {
            EXPECT_EQ(cell.GetKind(), eCellType::HardWall);
        }
        if (cell.GetKind() != eCellType::Water) {
            continue;
        }
        for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
            const CCell* neighbour = cell.GetNeighbour(static_cast<eDirectionType::Value>(d));
            // A neighbour is null beyond the grid's edge. Water beside water is skipped, since the
            // mark is required only on the cells around it.
            if (neighbour != nullptr && neighbour->GetKind() != eCellType::Water) {
                EXPECT_NE(neighbour->GetBorderFlags() & CellNextToWater, 0);
            }
        }
    }
    ASSERT_FALSE(map.GetRooms().empty());
    for (const CRoom& room : map.GetRooms()) {
        ASSERT_FALSE(room.entrances.empty());
        for (const TaPoint& door : room.doors) {
            EXPECT_EQ(map.GetCell(door.x, door.y)->GetKind(), eCellType::Door);
            EXPECT_TRUE(room.Contains(door.x, door.y, 0));
        }
    }
    // The description lists two layers but a generated floor ends up with one, which takes the
    // texture of the first entry.
    ASSERT_EQ(map.GetLayers().size(), 1u);
    EXPECT_TRUE(map.GetLayers()[0].generated);
    EXPECT_EQ(map.GetLayers()[0].textureIndex, 1);
}

TEST_F(DungeonMapTest, AGeneratorKindWithoutAClassFailsTheBuild) {
    testing::internal::CaptureStderr();
    // BuildFloor also expects the script to load, so the refusal has to come from Build itself:
    // the kind is only looked up when the floor is generated.
    EXPECT_FALSE(BuildFloor({FloorChunk("generator = { { 40, 1 } }")}));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("no generator of kind 40"));
}

class MapSectionTest : public DungeonMapTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(BuildFloor({Fixed()}));
        player = parts.Actor({1, 1}, 0);
        partner = parts.Actor({2, 1}, 1);
        gone = parts.Actor({3, 1}, 1);
        item = parts.Item({8, 1});
        parts.Landform({8, 1});
        map.SetPlayer(player);
        map.AddPartyMember(partner);
        map.AddPartyMember(gone);
        map.NpcHandles() = {11, 12};
        map.BossHandles() = {99};
        // The section is taken last so that it contains the objects, party and handles set above.
        // Anything added to the map after this line would not be in the bytes the tests compare.
        section = Section();
    }

    // A second map over the same objects.
    bool ReadInto(CDungeonMap& other, std::vector<std::uint8_t> bytes, std::uint32_t version = 2) {
        Deserializer in(std::move(bytes));
        in.SetVersion(version);
        const bool read = other.Deserialize(in);
        // A refused read must put the stream back at its start, and an accepted one must have
        // moved it. Checking both here covers each test that reads through this helper.
        EXPECT_EQ(in.Position() == 0, !read);
        return read;
    }

    TestObj* player = nullptr;
    TestObj* partner = nullptr;
    TestObj* gone = nullptr;
    TestObj* item = nullptr;
    std::vector<std::uint8_t> section;
};

TEST_F(MapSectionTest, RoundTripsAndRelinksTheObjectsById) {
    CDungeonMap other(parts.Services());
    ASSERT_TRUE(ReadInto(other, section));
    Serializer again;
    other.Serialize(again);
    // Comparing the bytes also covers fields that have no check of their own below.
    EXPECT_EQ(again.Data(), section);
    EXPECT_EQ(other.GetPlayer(), player);
    EXPECT_EQ(other.GetCell(8, 1)->GetOccupant(eGameObjType::Item), item);
    EXPECT_EQ(FloorToText(other.GetCells()), FloorToText(map.GetCells()));
    EXPECT_EQ(other.GetRooms()[1].doors, map.GetRooms()[1].doors);
    EXPECT_EQ(other.BossHandles(), std::vector<std::uint32_t>{99});

    // An id that no live object carries any longer is skipped.
    parts.objects.RemoveObject(gone);
    parts.objects.FlushGraveyard(nullptr);
    CDungeonMap third(parts.Services());
    ASSERT_TRUE(ReadInto(third, section));
    EXPECT_EQ(third.GetParty(), std::vector<IGameObj*>{partner});
    EXPECT_EQ(third.GetCell(3, 1)->GetOccupant(eGameObjType::Actor), nullptr);
}

TEST_F(MapSectionTest, ShopWaresAreReadFromVersionTwoOn) {
    std::vector<std::uint8_t> bytes = section;
    // The wares are the last part of the section, so cutting four bytes removes just their count.
    // The loop appends the new count and the two ids, lowest byte first.
    bytes.resize(bytes.size() - 4);                 // the ware count 0 …
    for (std::uint32_t value : {2U, 501U, 502U}) {  // … becomes two wares
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    CDungeonMap other(parts.Services());
    ASSERT_TRUE(ReadInto(other, bytes));
    EXPECT_EQ(other.GetShopWareIds(), (std::vector<std::uint32_t>{501, 502}));
    // The same map is read again on purpose: a version 1 read doesn't touch the ware list, so the
    // ids from the previous read have to remain.
    ASSERT_TRUE(ReadInto(other, section, 1));
    EXPECT_EQ(other.GetShopWareIds(), (std::vector<std::uint32_t>{501, 502}))
        << "an old save leaves the shop";
}

struct Corruption {
    const char* what;
    std::size_t offset;  // from the start of the section; SIZE_MAX cuts the section instead
    // When the section is cut, this is the number of bytes that are kept.
    std::uint32_t value;
    friend void PrintTo(const Corruption& c, std::ostream* out) { *out << c.what; }
};

class CorruptSections : public MapSectionTest, public ::testing::WithParamInterface<Corruption> {};

// Regression: a damaged map section could make a grid of any size, kinds and room indices outside their
// ranges, or layers of another size than the floor; it is refused and the map keeps the floor it had.
TEST_P(CorruptSections, AreRefusedAndTheMapKeepsItsFloor) {
    std::vector<std::uint8_t> bytes = section;
    const Corruption& c = GetParam();
    if (c.offset == SIZE_MAX) {
        bytes.resize(c.value);
    } else {
        for (int i = 0; i < 4; ++i) {
            // Four bytes are replaced, lowest first, whatever the width of the field at that
            // offset.
            bytes[c.offset + i] = static_cast<std::uint8_t>(c.value >> (8 * i));
        }
    }
    const std::string before = FloorToText(map.GetCells());
    // The damaged bytes go into the populated map from SetUp, not into an empty one, because only
    // a map with a floor can show that a failed read changes nothing.
    EXPECT_FALSE(ReadInto(map, bytes)) << c.what;
    EXPECT_EQ(FloorToText(map.GetCells()), before);
    EXPECT_EQ(map.GetRooms().size(), 2u);
    EXPECT_EQ(map.GetPlayer(), player);
}

// The offsets follow the section's order for this floor: 8 bytes of size, 50 cells of 30 bytes,
// the layer count, a layer header of 26 bytes with 50 entries of 116, the room count, and two
// rooms of 36 bytes. The layer count is thus at 8 + 1500 = 1508 and the first room at 7342. A
// change to any record size, or to the number of entrances or doors, means working these sums out
// again.
INSTANTIATE_TEST_SUITE_P(
    Damage, CorruptSections,
    ::testing::Values(Corruption{"no width", SIZE_MAX, 4}, Corruption{"cut in the cells", SIZE_MAX, 100},
                      Corruption{"cut in the layers", SIZE_MAX, 8 + 50 * 30 + 30},
                      Corruption{"cut before the ids", SIZE_MAX,
                                 8 + 50 * 30 + 4 + 26 + 50 * 116 + 4 + 2 * 36},
                      Corruption{"width 0", 0, 0}, Corruption{"width 500", 0, 500},
                      Corruption{"a cell kind", 8 + 8, 99}, Corruption{"a room index", 8, 7},
                      Corruption{"the layer's width", 8 + 50 * 30 + 4 + 14, 900},
                      Corruption{"the layer count", 8 + 50 * 30, 70000},
                      Corruption{"a room's right", 8 + 50 * 30 + 4 + 26 + 50 * 116 + 4 + 6, 30},
                      Corruption{"the party count", 8 + 50 * 30 + 4 + 26 + 50 * 116 + 4 + 2 * 36 + 4, 1000}));

}  // namespace
