#include "map/Layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "map/FloorText.h"
#include "map/MapGenerator.h"
#include "persist/Serializer.h"
#include "support/FloorFixtures.h"
#include "support/ScriptedRandom.h"
#include "tools/datagen/Base64Text.h"

namespace {

CCellGrid Grid(std::string_view text) {
    std::optional<CCellGrid> grid = FloorFromText(text);
    EXPECT_TRUE(grid.has_value());
    return std::move(*grid);
}

std::vector<int> QuarterPieces(const CCellGrid& grid, int x, int y, CLayer::eTileMask mask) {
    std::vector<int> pieces;
    for (int quarter = 0; quarter < 4; ++quarter) {
        pieces.push_back(CLayer::AutotileIndex(quarter, *grid.GetCell(x, y), mask));
    }
    return pieces;
}

// Base64 of 16-byte records (w0 presence, w1 unused, w2 column, w3 row), one per cell.
std::string FixedTiles(const std::vector<std::array<std::uint32_t, 4>>& records) {
    return datagen::EncodeFixedRecords(records);
}

struct DrawCall {
    eLayerTexture texture;
    ObjRect destination;
    ObjRect source;
};

class RecordingCanvas : public ILayerCanvas {
public:
    void Begin(bool add) override { additive = add; }
    void DrawTexture(eLayerTexture texture, const ObjRect& destination, const ObjRect& source) override {
        calls.push_back({texture, destination, source});
    }
    void End() override { ++ended; }

    std::vector<DrawCall> calls;
    bool additive = false;
    int ended = 0;
};

// The bytes of a layer's record, hashed (FNV-1a 64), so that a table holds what the layers of
// generated floors have always been.
std::uint64_t LayerHash(const CLayer& layer) {
    Serializer out;
    layer.Serialize(out);
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::uint8_t byte : out.Data()) {
        hash = (hash ^ byte) * 1099511628211ULL;
    }
    return hash;
}

// A generated floor of the kind and its tile layer built with draws from the layer's seed.
struct LayerOfFloor {
    eGenerateType::Value kind;
    std::uint32_t floorSeed;
    std::uint32_t layerSeed;
    int width;
    int height;
    bool waterWalls;
    std::uint64_t hash;
};

GeneratedFloor FloorOf(const LayerOfFloor& c) {
    FloorRequest request;
    request.seed = c.floorSeed;
    request.width = c.width;
    request.height = c.height;
    request.flags = GenWantShop | GenWantMonsterHouse;
    if (c.waterWalls) {
        request.desc.standard.wallWaterRatio = 100;
    }
    return GenerateFloor(c.kind, request);
}

void ExpectRect(const ObjRect& actual, ObjRect expected) {
    EXPECT_FLOAT_EQ(actual.left, expected.left);
    EXPECT_FLOAT_EQ(actual.top, expected.top);
    EXPECT_FLOAT_EQ(actual.right, expected.right);
    EXPECT_FLOAT_EQ(actual.bottom, expected.bottom);
}

}  // namespace

TEST(Layer, AutotilePiecesFollowTheNeighbours) {
    struct Case {
        const char* grid;
        int x;
        int y;
        CLayer::eTileMask mask;
        std::vector<int> pieces;
    };
    const Case cases[] = {
        // Wall all round: the filled piece of every quarter.
        {"   \n   \n   \n", 1, 1, CLayer::eTileMask::Wall, {3, 3, 11, 11}},
        // On the frame the missing neighbours count as wall.
        {"   \n   \n   \n", 0, 0, CLayer::eTileMask::Wall, {3, 3, 11, 11}},
        // Floor to the West, North-West and North: the outer corner piece 0 at the top left.
        {"...\n.  \n.  \n", 1, 1, CLayer::eTileMask::Wall, {0, 1, 10, 11}},
        // Only the diagonal differs: the inner corner.
        {".  \n   \n   \n", 1, 1, CLayer::eTileMask::Wall, {4, 3, 11, 11}},
        // Water among walls, and a wall among water, see the other kind as different.
        {"   \n ~ \n   \n", 1, 1, CLayer::eTileMask::Water, {0, 5, 8, 13}},
        {"~~~\n~ ~\n~~~\n", 1, 1, CLayer::eTileMask::Wall, {0, 5, 8, 13}},
        // HardWall counts as wall.
        {"%%%\n% %\n%%%\n", 1, 1, CLayer::eTileMask::Wall, {3, 3, 11, 11}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuarterPieces(Grid(c.grid), c.x, c.y, c.mask), c.pieces) << c.grid;
    }
}

// A whole layer's quarters take the pieces their cell's neighbours give, on the map's edge, between
// kinds and beside floor, as one cell's pieces are worked out from its links.
TEST(Layer, EveryQuarterOfABuiltLayerTakesThePieceItsNeighboursGive) {
    const CCellGrid grid = Grid(
        "  .~~ %\n"
        " ..~ ..\n"
        "%. ~~. \n"
        "  ..  ~\n");
    CountingRandom random(9);
    const CLayer layer(12, true, 0, grid, random);
    for (const CCell& cell : grid.Cells()) {
        if (cell.IsFloor()) {
            continue;
        }
        const bool water = cell.GetKind() == eCellType::Water;
        const TileEntry& entry = layer.GetEntries()[cell.GetIndex()];
        for (int q = 0; q < 4; ++q) {
            const int piece =
                CLayer::AutotileIndex(q, cell, water ? CLayer::eTileMask::Water : CLayer::eTileMask::Wall);
            const float rowTop = piece < 8 ? 0.0f : water ? 96.0f : 32.0f;
            EXPECT_EQ(entry.pieces[q].sourceX, 64.0f * (piece % 8))
                << cell.GetX() << "," << cell.GetY() << " " << q;
            EXPECT_EQ(std::fmod(entry.pieces[q].sourceY, 128.0f), rowTop)
                << cell.GetX() << "," << cell.GetY() << " " << q;
        }
    }
}

// Layers of whole generated floors, of the usual and the largest size, with and without water, are
// the bytes they have always been; a layer rebuilt from another floor of its size is the layer built
// fresh from that floor, nothing of the first left in it.
TEST(Layer, LayersOfGeneratedFloorsKeepTheirBytesAndARebuildLeavesNothingBehind) {
    const LayerOfFloor cases[] = {
        {eGenerateType::Standard, 11, 1, 60, 40, false, 15087977425667141216ULL},
        {eGenerateType::Standard, 13, 2, 60, 40, true, 5119093945231943670ULL},
        {eGenerateType::Warp, 30, 3, 60, 40, false, 4347740340085617131ULL},
        {eGenerateType::FourRooms, 26, 4, 60, 40, false, 17454084837745295528ULL},
        {eGenerateType::Standard, 5, 5, 127, 127, true, 13211049434847917206ULL},
    };
    CLayer rebuilt;
    for (const LayerOfFloor& c : cases) {
        const GeneratedFloor floor = FloorOf(c);
        Talos::Random::TaSFMTRandomGenerator random;
        random.Seed(c.layerSeed);
        const CLayer layer(12, true, 0, floor.cells, random);
        EXPECT_EQ(LayerHash(layer), c.hash) << c.floorSeed;

        random.Seed(c.layerSeed);
        rebuilt.BuildFromCells(floor.cells, random);
        ASSERT_EQ(rebuilt.GetEntries().size(), layer.GetEntries().size());
        EXPECT_EQ(std::memcmp(rebuilt.GetEntries().data(), layer.GetEntries().data(),
                              layer.GetEntries().size() * sizeof(TileEntry)),
                  0)
            << c.floorSeed;
    }
}

TEST(Layer, FloorCellsTakeOneWholeTileInTheColumnOfTheirDraw) {
    const CCellGrid grid = Grid("......\n");
    // NextInt(1, 100) = 1 + v mod 100: 85, 86, 90, 91, 95, 96.
    ScriptedRandom random{84, 85, 89, 90, 94, 95};
    const CLayer layer(12, true, 0, grid, random);
    ASSERT_EQ(layer.GetEntries().size(), 6U);
    const float columns[] = {0, 1, 1, 2, 2, 3};
    for (int i = 0; i < 6; ++i) {
        const TileEntry& entry = layer.GetEntries()[i];
        EXPECT_EQ(entry.floor, 1);
        EXPECT_EQ(entry.x, 100.0f * i);
        EXPECT_EQ(entry.width, 100.0f);
        EXPECT_EQ(entry.pieces[0].sourceX, 128 * columns[i]);
        EXPECT_EQ(entry.pieces[0].sourceY, 128);
        EXPECT_EQ(entry.pieces[0].sourceWidth, 128);
        EXPECT_EQ(entry.pieces[1].sourceWidth, 0);
    }
    EXPECT_EQ(layer.pixelWidth, 600);
}

TEST(Layer, AboutEightyFivePercentOfFloorsUseTheFirstColumn) {
    CCellGrid grid;
    grid.Create(100, 100);
    for (CCell& cell : grid.Cells()) {
        cell.SetKind(eCellType::Floor);
    }
    CountingRandom random(2024);
    const CLayer layer(12, true, 0, grid, random);
    int first = 0;
    for (const TileEntry& entry : layer.GetEntries()) {
        first += entry.pieces[0].sourceX == 0 ? 1 : 0;
    }
    EXPECT_NEAR(first / 10000.0, 0.85, 0.02);
}

TEST(Layer, WallPiecesTakeTheirVariationBandAndWaterPiecesTheirOwnSheet) {
    // One wall cell: four variation draws c = 50, 51, 80, 81 give bands 0, 2, 2, 3.
    ScriptedRandom random{49, 50, 79, 80};
    const CLayer wall(12, true, 0, Grid(" \n"), random);
    const TileEntry& w = wall.GetEntries()[0];
    EXPECT_EQ(w.floor, 0);
    const TilePiece expectedWall[4] = {{0, 0, 192, 0, 64, 32},
                                       {64, 0, 192, 256, 64, 32},
                                       {0, 32, 192, 288, 64, 96},
                                       {64, 32, 192, 416, 64, 96}};
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(w.pieces[q].dx, expectedWall[q].dx);
        EXPECT_EQ(w.pieces[q].dy, expectedWall[q].dy);
        EXPECT_EQ(w.pieces[q].sourceX, expectedWall[q].sourceX);
        EXPECT_EQ(w.pieces[q].sourceY, expectedWall[q].sourceY);
        EXPECT_EQ(w.pieces[q].sourceHeight, expectedWall[q].sourceHeight);
    }

    ScriptedRandom none{};
    const CLayer water(12, true, 0, Grid("~\n"), none);
    EXPECT_EQ(none.draws, 0);
    const TileEntry& entry = water.GetEntries()[0];
    EXPECT_EQ(entry.water, 1);
    const TilePiece expectedWater[4] = {
        {0, 0, 192, 0, 64, 96}, {64, 0, 192, 0, 64, 96}, {0, 96, 192, 96, 64, 32}, {64, 96, 192, 96, 64, 32}};
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(entry.pieces[q].dy, expectedWater[q].dy);
        EXPECT_EQ(entry.pieces[q].sourceY, expectedWater[q].sourceY);
        EXPECT_EQ(entry.pieces[q].sourceHeight, expectedWater[q].sourceHeight);
    }
}

TEST(Layer, FixedTilesComeFromBase64RecordsAndDrawWholeTiles) {
    const CCellGrid grid = Grid("...\n...\n");
    CLayer layer;
    layer.pixelWidth = 300;
    layer.pixelHeight = 200;
    const std::string text =
        FixedTiles({{1, 99, 5, 1}, {0, 0, 3, 3}, {7, 0, 0, 0}, {1, 0, 7, 2}, {1, 0, 0, 4}, {1, 0, 1, 0}});
    ASSERT_TRUE(layer.LoadFixedTiles(text, grid));
    const std::vector<int> expected = {13, -1, 0, 23, 32, 1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(layer.GetEntries()[i].tileIndex, expected[i]) << i;
    }
    EXPECT_EQ(layer.GetEntries()[1].width, 0);
    EXPECT_EQ(layer.GetEntries()[3].y, 100);

    RecordingCanvas canvas;
    layer.Draw(canvas, {{0, 0, 300, 200}, 0, 0});
    ASSERT_EQ(canvas.calls.size(), 5U);
    ExpectRect(canvas.calls[0].source, {640, 128, 767, 255});
    ExpectRect(canvas.calls[0].destination, {0, 0, 100, 100});
    ExpectRect(canvas.calls[3].destination, {100, 100, 200, 200});
    EXPECT_FALSE(canvas.additive);
}

TEST(Layer, FixedTextWithTooFewRecordsIsReportedAndLeavesTheRestEmpty) {
    const CCellGrid grid = Grid("...\n");
    CLayer layer;
    EXPECT_FALSE(layer.LoadFixedTiles(FixedTiles({{1, 0, 2, 0}}), grid));
    EXPECT_EQ(layer.GetEntries()[0].tileIndex, 2);
    EXPECT_EQ(layer.GetEntries()[1].tileIndex, -1);
    EXPECT_EQ(layer.GetEntries()[2].tileIndex, -1);
    EXPECT_FALSE(layer.LoadFixedTiles("not base64 at all!", grid));
}

TEST(Layer, BreakingAWallRedrawsOnlyTheCellAndTheNeighbourPiecesThatTouchIt) {
    CCellGrid grid = Grid(
        "     \n"
        "   . \n"
        "     \n");
    CountingRandom random(77);
    CLayer layer(12, true, 0, grid, random);
    const std::vector<TileEntry> before = layer.GetEntries();

    grid.GetCell(2, 1)->SetKind(eCellType::Floor);
    layer.RefreshCellTile(*grid.GetCell(2, 1), random);
    const std::vector<TileEntry>& after = layer.GetEntries();

    EXPECT_EQ(after[7].floor, 1);
    EXPECT_EQ(after[7].pieces[0].sourceY, 128);
    // The pieces of each neighbour that touch the broken cell, by cell index.
    const std::map<int, std::set<int>> touched = {{2, {2, 3}}, {3, {2}},    {13, {0}}, {12, {0, 1}},
                                                  {11, {1}},   {6, {1, 3}}, {1, {3}}};
    for (int i = 0; i < 15; ++i) {
        if (i == 7) {
            continue;
        }
        for (int q = 0; q < 4; ++q) {
            const bool rewritten = touched.contains(i) && touched.at(i).contains(q);
            const CCell& cell = grid.Cells()[i];
            if (rewritten) {
                const int piece = CLayer::AutotileIndex(q, cell, CLayer::eTileMask::Wall);
                EXPECT_EQ(after[i].pieces[q].sourceX, 64.0f * (piece % 8)) << i << " " << q;
            } else {
                EXPECT_EQ(after[i].pieces[q].sourceX, before[i].pieces[q].sourceX) << i << " " << q;
                EXPECT_EQ(after[i].pieces[q].sourceY, before[i].pieces[q].sourceY) << i << " " << q;
            }
        }
    }
    // The neighbouring floor cell (3, 1) keeps its tile: its first piece is unchanged above.
    EXPECT_EQ(after[8].floor, 1);
}

TEST(Layer, DrawingCullsToTheViewAndFillsBeyondTheMapWithWall) {
    const CCellGrid grid = Grid(
        ". ~\n"
        "...\n"
        "...\n");
    CountingRandom random(5);
    CLayer layer(12, true, 0, grid, random);

    RecordingCanvas inside;
    layer.Draw(inside, {{150, 0, 250, 100}, 149.5f, -0.5f});  // the wall (1, 0) and the water (2, 0)
    ASSERT_EQ(inside.calls.size(), 4U + 5U);
    ExpectRect(inside.calls[0].destination, {-50, 1, -50 + 50, 1 + 25});  // origin (150, −1)
    EXPECT_EQ(inside.calls[4].texture, eLayerTexture::Own);               // the ground under the water
    ExpectRect(inside.calls[4].source, {0, 128, 128, 256});
    EXPECT_EQ(inside.calls[5].texture, eLayerTexture::First);  // the water pieces
    EXPECT_EQ(inside.ended, 1);

    RecordingCanvas beyond;
    layer.blendMode = 2;
    layer.Draw(beyond, {{-100, 0, 100, 100}, -100, 0});
    EXPECT_TRUE(beyond.additive);
    // The floor cell (0, 0), then five grid positions outside the map of four solid-wall pieces each.
    ASSERT_EQ(beyond.calls.size(), 1U + 5U * 4U);
    ExpectRect(beyond.calls[1].source, {192, 0, 256, 32});
    ExpectRect(beyond.calls[3].source, {192, 32, 256, 128});
    ExpectRect(beyond.calls[1].destination, {-100, -100, -50, -75});  // (−200, −100) from origin (−100, 0)
}

TEST(Layer, RecordsRoundTripAndOldPrioritiesMoveUp) {
    const CCellGrid grid = Grid("..~\n . \n");
    CountingRandom random(8);
    CLayer layer(11, true, 3, grid, random);
    layer.blendMode = 2;
    Serializer out;
    layer.Serialize(out);
    ASSERT_EQ(out.Size(), static_cast<std::size_t>(CLayer::kHeaderSize + 6 * TileEntry::kSize));

    CLayer restored;
    Deserializer in(out.Data());
    ASSERT_TRUE(restored.Deserialize(in));
    EXPECT_EQ(restored.drawPriority, 12);
    EXPECT_TRUE(restored.generated);
    EXPECT_EQ(restored.textureIndex, 3);
    restored.drawPriority = 11;
    Serializer again;
    restored.Serialize(again);
    EXPECT_EQ(again.Data(), out.Data());

    out.Data()[0] = 9;
    Deserializer nine(out.Data());
    ASSERT_TRUE(restored.Deserialize(nine));
    EXPECT_EQ(restored.drawPriority, 10);
}

TEST(Layer, CorruptRecordsAreRefused) {
    const CCellGrid grid = Grid("..\n");
    CountingRandom random(8);
    const CLayer layer(12, true, 0, grid, random);
    Serializer out;
    layer.Serialize(out);

    std::vector<std::vector<std::uint8_t>> corrupt;
    corrupt.push_back(out.Data());
    corrupt.back().pop_back();  // the last entry cut short
    corrupt.push_back(out.Data());
    corrupt.back()[22] = 3;  // three entries for a floor of two cells
    corrupt.push_back(out.Data());
    corrupt.back()[14] = 0x50;  // a width that is no whole number of cells
    corrupt.push_back(std::vector<std::uint8_t>(out.Data().begin(), out.Data().begin() + 20));

    for (const auto& bytes : corrupt) {
        CLayer target;
        target.textureIndex = 9;
        Deserializer in(bytes);
        EXPECT_FALSE(target.Deserialize(in));
        EXPECT_EQ(target.textureIndex, 9);
        EXPECT_TRUE(target.GetEntries().empty());
    }
}
