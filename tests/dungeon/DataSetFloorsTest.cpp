// The floors of the data set, read from the build's game directory: the route table, every floor of
// the base and of dungeon 1 built from their packages, and pictures of floors drawn with their map
// chips through the tile layers and the camera (written to "floor-pictures/" in the working folder).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "map/DungeonMap.h"
#include "platform/File.h"
#include "platform/Text.h"
#include "script/EnumRegistration.h"
#include "script/LuaTable.h"
#include "script/ScriptManager.h"
#include "script/ScriptPackage.h"
#include "script/enums/DrawEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/GameArchives.h"
#include "support/MapFakes.h"
#include "support/SoftwareCanvas.h"
#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/Graphics/RenderQueue.h"
#include "talos/Random/RandomGenerator.h"
#include "tools/images/ZoneLabels.h"
#include "world/DungeonCamera.h"
#include "world/DungeonPackage.h"

namespace {

constexpr int kStronghold = 0;
constexpr int kDungeon01 = 2;
constexpr int kTagTestGround = 3;
constexpr int kTrapTestGround = 4;
constexpr int kSoloCave = 5;
constexpr int kRosterTestGround = 6;
constexpr int kRosterTestGround2 = 7;
constexpr int kRosterTestGround3 = 8;
constexpr int kRosterTestGround4 = 9;
// The floors of each dungeon the data set plays, the first dungeon last.
const std::vector<std::pair<int, int>> kFloorCounts = {
    {kStronghold, 1},        {kTagTestGround, 1},     {kTrapTestGround, 2},
    {kSoloCave, 3},          {kRosterTestGround, 3},  {kRosterTestGround2, 3},
    {kRosterTestGround3, 5}, {kRosterTestGround4, 5}, {kDungeon01, 6}};

class DataSetFloors : public ::testing::Test {
protected:
    void SetUp() override {
        OPEN_GAME_ARCHIVES_OR_SKIP(archives);
        ASSERT_TRUE(scripts.Open());
        ASSERT_TRUE(scripts.OpenTableLibrary());
        RegisterDungeonLuaEnums(scripts.GetState());
        random.Seed(13);
    }
    void TearDown() override { archives.Close(); }

    // Opens dungeon d's package and reads its tables.
    DungeonPackage& Enter(int dungeon) {
        package = std::make_unique<DungeonPackage>(scripts, random);
        EXPECT_TRUE(package->Open(DungeonPackageCode(dungeon)));
        EXPECT_TRUE(package->LoadDungeonTables());
        parts.map.CreateGenerators(*package);
        return *package;
    }
    // Loads and builds floor `index` of the dungeon entered.
    bool BuildFloor(int index) {
        parts.map.Clear();
        return package->LoadFloorScript(index) && parts.map.Build();
    }

    GameArchives archives;
    ScriptManager scripts;
    Talos::Random::TaSFMTRandomGenerator random;
    std::unique_ptr<DungeonPackage> package;
    MapParts parts;
};

TEST_F(DataSetFloors, TheRouteTableHoldsTheFirstRoutes) {
    Talos::FileArchiver::TaArchiveManager routes;
    ASSERT_TRUE(OpenScriptPackage(routes, "dungeon_desc.spk"));
    ASSERT_TRUE(RunScriptPackageEntry(scripts, routes, 0));
    lua_State* L = scripts.GetState();
    lua_getglobal(L, "RouteDescTable");
    EXPECT_EQ(GetLuaLength(L), kRosterTestGround4 + 1);
    lua_pop(L, 1);
    lua_getglobal(L, "eDungeon");
    EXPECT_EQ(GetLuaIntField("BeginId", L, -1), kDungeon01);
    lua_pop(L, 1);
}

TEST_F(DataSetFloors, EveryFloorOfTheBaseTheTestGroundsTheSoloCaveAndTheFirstDungeonBuilds) {
    // The first dungeon last: the checks below read its package.
    for (const auto& [dungeon, floors] : kFloorCounts) {
        Enter(dungeon);
        for (int floor = 0; floor < floors; ++floor) {
            ASSERT_TRUE(BuildFloor(floor)) << dungeon << "/" << floor;
            EXPECT_FALSE(parts.map.GetRooms().empty()) << dungeon << "/" << floor;
            EXPECT_FALSE(parts.map.GetLayers().empty()) << dungeon << "/" << floor;
            EXPECT_TRUE(LoadMapChipSet(package->GetFloorDesc().mapType == eMapType::FixedMap
                                           ? "mapchip_fixed.cat"
                                           : "mapchip_procedural.cat",
                                       package->GetFloorDesc().mapChipSet))
                << dungeon << "/" << floor;
        }
    }
    // Floor 6 runs entry 5, the boss floor; its traps leave out the pitfalls.
    EXPECT_EQ(package->GetFloorDesc().floorType, eFloorType::Boss);
    for (const ItemSpawnRow* row : package->GetFloorDropTable(SpawnTraps)) {
        EXPECT_NE(row->kind, eTrapType::Pitfall);
    }
    EXPECT_GT(package->GetSpawnTables().drops[SpawnItems].size(), 5u);
    EXPECT_FALSE(package->GetSpawnTables().monsterHouses.empty());
}

// Draws the current floor's visible layers with the floor's map chips as the camera shows them, and
// the screen layers when their pictures are given, in the order the game's render queue gives them.
class PicturePainter : public IMapPainter {
public:
    PicturePainter(SoftwareCanvas& canvas, const std::vector<datagen::RgbaImage>& sheets,
                   const CDungeonCamera& camera)
        : canvas_(canvas), sheets_(sheets), camera_(camera) {}
    void QueueLayer(const CLayer& layer) override {
        queue_.Push(layer.drawPriority, [this, &layer] {
            const auto sheet = [&](int index) {
                return index >= 0 && index < static_cast<int>(sheets_.size()) ? &sheets_[index] : nullptr;
            };
            canvas_.SetSheets(sheet(layer.textureIndex), sheet(0));
            layer.Draw(canvas_, camera_.GetLayerView());
            drawnLayers.push_back(&layer);
        });
    }
    // The screen layers are drawn only when their pictures are given.
    void QueueMiniMap(const CMiniMap& minimap) override {
        queue_.Push(eDrawPriority::MiniMap, [this, &minimap] {
            if (minimapSheet != nullptr) {
                canvas_.SetScreenSheet(minimapSheet);
                minimap.Draw(canvas_);
            }
        });
    }
    void QueueSightOverlay(const VisualDimness& overlay) override {
        queue_.Push(eDrawPriority::Gloom, [this, &overlay] {
            if (dimnessSheet != nullptr) {
                canvas_.SetScreenSheet(dimnessSheet);
                overlay.Draw(canvas_, camera_.GetLayerView());
            }
        });
    }
    // Draws what was queued, farthest first.
    void Run() {
        queue_.Sort();
        queue_.Run();
        queue_.Clear();
    }

    const datagen::RgbaImage* minimapSheet = nullptr;
    const datagen::RgbaImage* dimnessSheet = nullptr;
    std::vector<const CLayer*> drawnLayers;

private:
    SoftwareCanvas& canvas_;
    const std::vector<datagen::RgbaImage>& sheets_;
    const CDungeonCamera& camera_;
    Talos::Graphics::TaRenderQueue queue_;
};

// The base's furnishings (plants, the stairs) lie on its ground, under the actors.
TEST_F(DataSetFloors, TheBasesLayersDrawUnderTheActorsAndItsFurnishingsOverItsGround) {
    Enter(kStronghold);
    ASSERT_TRUE(BuildFloor(0));
    const std::vector<CLayer>& layers = parts.map.GetLayers();
    ASSERT_EQ(layers.size(), 2u);
    for (const CLayer& layer : layers) {
        EXPECT_GT(static_cast<std::uint32_t>(layer.drawPriority),
                  static_cast<std::uint32_t>(eDrawPriority::GameObj))
            << "a layer at priority " << layer.drawPriority << " covers the actors";
    }
    SoftwareCanvas canvas(64, 64, 1);
    const std::vector<datagen::RgbaImage> noSheets;
    PicturePainter painter(canvas, noSheets, parts.camera);
    parts.map.Draw(painter);
    painter.Run();
    EXPECT_EQ(painter.drawnLayers, (std::vector<const CLayer*>{&layers[0], &layers[1]}));
}

struct Picture {
    int dungeon;
    int floor;
    const char* name;
    friend void PrintTo(const Picture& p, std::ostream* out) { *out << p.name; }
};

class FloorPictures : public DataSetFloors, public ::testing::WithParamInterface<Picture> {
protected:
    // The picture of the floor through a camera of the given view centred at (x, y), scaled, with
    // the screen layers of the given pictures.
    datagen::RgbaImage Draw(const std::vector<datagen::RgbaImage>& sheets, int width, int height, float x,
                            float y, float scale, const datagen::RgbaImage* minimap = nullptr,
                            const datagen::RgbaImage* dimness = nullptr) {
        CDungeonCamera& camera = parts.camera;
        camera.SetMode(CDungeonCamera::eMode::Free);
        camera.SetViewSize(width, height);
        camera.SetLift(0);
        camera.Reset(x, y);
        SoftwareCanvas canvas(static_cast<int>(width * scale), static_cast<int>(height * scale), scale);
        PicturePainter painter(canvas, sheets, camera);
        painter.minimapSheet = minimap;
        painter.dimnessSheet = dimness;
        parts.map.Draw(painter);
        painter.Run();
        EXPECT_GT(canvas.Draws(), 0);
        return canvas.Picture();
    }

    static void Save(const datagen::RgbaImage& picture, const std::string& name) {
        std::filesystem::create_directories("floor-pictures");
        const std::vector<std::uint8_t> png = datagen::EncodePng(picture);
        EXPECT_TRUE(platform::WriteFileAtomically("floor-pictures/" + name + ".png", png.data(), png.size()));
    }
};

struct Shade {
    double r = 0, g = 0, b = 0;
    int count = 0;
};

// The mean colour of every cell kind in a whole-floor picture of `scale` pixels per map unit.
std::map<int, Shade> MeanColours(const CDungeonMap& map, const datagen::RgbaImage& picture, float scale) {
    std::map<int, Shade> shades;
    const int side = static_cast<int>(100 * scale);
    for (const CCell& cell : map.GetCells().Cells()) {
        Shade& shade = shades[cell.GetKind()];
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const datagen::Rgba c = picture.At(cell.GetX() * side + x, cell.GetY() * side + y);
                shade.r += c.r;
                shade.g += c.g;
                shade.b += c.b;
                ++shade.count;
            }
        }
    }
    for (auto& [kind, shade] : shades) {
        shade.r /= shade.count;
        shade.g /= shade.count;
        shade.b /= shade.count;
    }
    return shades;
}

// The cell around which a 1280 × 720 view holds the most kinds of wall, floor, corridor and water,
// and of those the most water.
TaPoint BusiestCell(const CDungeonMap& map) {
    TaPoint best{map.GetWidth() / 2, map.GetHeight() / 2};
    int bestScore = -1;
    for (const CCell& centre : map.GetCells().Cells()) {
        std::map<int, int> kinds;
        for (int y = centre.GetY() - 3; y <= centre.GetY() + 3; ++y) {
            for (int x = centre.GetX() - 6; x <= centre.GetX() + 6; ++x) {
                if (const CCell* cell = map.GetCell(x, y)) {
                    ++kinds[cell->IsWall() ? eCellType::Wall : cell->GetKind()];
                }
            }
        }
        const int score = 1000 * static_cast<int>(kinds.size()) + kinds[eCellType::Water];
        if (score > bestScore) {
            bestScore = score;
            best = {centre.GetX(), centre.GetY()};
        }
    }
    return best;
}

double Distance(const Shade& a, const Shade& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// The pictures are for the developers' eyes; the test checks that walls, floors and water come out in
// colours of their own and that corridors are drawn as floor.
TEST_P(FloorPictures, ShowWallsFloorsWaterAndCorridorsApart) {
    const Picture& picture = GetParam();
    Enter(picture.dungeon);
    ASSERT_TRUE(BuildFloor(picture.floor));
    const FloorDesc& floor = package->GetFloorDesc();
    const std::optional<std::vector<datagen::RgbaImage>> sheets =
        LoadMapChipSet(floor.mapType == eMapType::FixedMap ? "mapchip_fixed.cat" : "mapchip_procedural.cat",
                       floor.mapChipSet);
    ASSERT_TRUE(sheets.has_value());
    const CDungeonMap& map = parts.map;
    const float width = static_cast<float>(map.GetWidth() * 100);
    const float height = static_cast<float>(map.GetHeight() * 100);

    constexpr float kWholeScale = 0.16f;
    const datagen::RgbaImage whole =
        Draw(*sheets, map.GetWidth() * 100, map.GetHeight() * 100, width / 2, height / 2, kWholeScale);
    Save(whole, std::string(picture.name) + "-whole");
    const TaPoint centre = BusiestCell(map);
    Save(Draw(*sheets, 1280, 720, centre.x * 100 + 50.0f, centre.y * 100 + 50.0f, 1.0f),
         std::string(picture.name) + "-view");

    const std::map<int, Shade> shades = MeanColours(map, whole, kWholeScale);
    const int wall = shades.contains(eCellType::Wall) ? eCellType::Wall : eCellType::HardWall;
    EXPECT_GT(Distance(shades.at(wall), shades.at(eCellType::Floor)), 40);
    if (shades.contains(eCellType::Water)) {
        EXPECT_GT(Distance(shades.at(eCellType::Water), shades.at(eCellType::Floor)), 40);
        EXPECT_GT(Distance(shades.at(eCellType::Water), shades.at(wall)), 40);
    }
    if (shades.contains(eCellType::Corridor)) {
        EXPECT_GT(Distance(shades.at(eCellType::Corridor), shades.at(wall)), 40);
    }
}

// A view of a dungeon floor as the player sees it: the darkness outside the player's room and the
// minimap of the seen floor over it.
TEST_F(FloorPictures, ShowTheSightOverlayAndTheMinimapOverTheFloor) {
    Enter(kDungeon01);
    ASSERT_TRUE(BuildFloor(1));
    const FloorDesc& floor = package->GetFloorDesc();
    const std::optional<std::vector<datagen::RgbaImage>> sheets =
        LoadMapChipSet("mapchip_procedural.cat", floor.mapChipSet);
    const std::optional<datagen::RgbaImage> minimap = LoadCataloguePicture("menu_dungeon.cat", 9);
    const std::optional<datagen::RgbaImage> dimness = LoadCataloguePicture("menu_dungeon.cat", 10);
    ASSERT_TRUE(sheets && minimap && dimness);
    CDungeonMap& map = parts.map;
    ASSERT_FALSE(map.GetRooms().empty());
    const CRoom& room = map.GetRooms().front();
    TestObj* player = parts.Actor({(room.left + room.right) / 2, (room.top + room.bottom) / 2}, 0);
    map.SetPlayer(player);
    map.SetDimness(true);
    map.SetAllSeen(true);
    map.GetMiniMap()->Refresh(false);
    map.RefreshSight();
    const TaPoint at = player->GetCellPosition();
    const datagen::RgbaImage view =
        Draw(*sheets, 1280, 720, at.x * 100 + 50.0f, at.y * 100 + 50.0f, 1.0f, &*minimap, &*dimness);
    Save(view, "dungeon01-floor2-sight");
    // The player's cell is lit; a corner of the view far from the room is darkened.
    const datagen::Rgba lit = view.At(640, 360);
    const datagen::Rgba dark = view.At(5, 715);
    EXPECT_GT(lit.r + lit.g + lit.b, dark.r + dark.g + dark.b);
}

INSTANTIATE_TEST_SUITE_P(Floors, FloorPictures,
                         ::testing::Values(Picture{kStronghold, 0, "stronghold"},
                                           Picture{kDungeon01, 1, "dungeon01-floor2"},
                                           Picture{kDungeon01, 2, "dungeon01-floor3"},
                                           Picture{kDungeon01, 3, "dungeon01-floor4"}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace

// The floor banner shows a floor's zone by the label of its zone id: every floor that names a zone
// has the id whose label carries that name, and floors of one name share one id.
TEST_F(DataSetFloors, EachFloorsZoneLabelCarriesTheFloorsZoneName) {
    for (const auto& [dungeon, floors] : kFloorCounts) {
        Enter(dungeon);
        for (int floor = 0; floor < floors; ++floor) {
            ASSERT_TRUE(package->LoadFloorScript(floor)) << dungeon << " " << floor;
            const FloorDesc& desc = package->GetFloorDesc();
            if (desc.zoneId < 0) {
                continue;
            }
            ASSERT_LT(desc.zoneId, static_cast<int>(std::size(images::kZoneNames)))
                << dungeon << " " << floor;
            const std::u8string_view name = images::kZoneNames[desc.zoneId];
            EXPECT_EQ(platform::SjisToUtf8(desc.zoneName), std::string(name.begin(), name.end()))
                << dungeon << " " << floor;
        }
    }
}
