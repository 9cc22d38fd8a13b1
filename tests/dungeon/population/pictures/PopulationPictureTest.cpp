// Floors of the data set filled with a monster house, a shop and a buried treasure, drawn through the
// engine's renderer on the offscreen canvas: the cells as plain colours, the terrain features, floor
// items and actors (the keepers, the monster house's sleepers, the player) from the built catalogues.
// One picture per special room goes to "population-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "actor/Actor.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "landform/LandformObjects.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "support/FloorObjectsDrawing.h"
#include "support/PopulatedFloor.h"
#include "talos/Graphics/GraphicsTestSupport.h"
#include "talos/Graphics/RendererSpriteSink.h"
#include "talos/Graphics/RendererTextureMaker.h"

using namespace graphics_test;

namespace {

constexpr std::uint32_t kBackground = 0xFF101014u;
constexpr int kFloorIndex = 3;  // floor 4: every special room on every visit

CellTint CellColour(const CCell& cell, const std::vector<CRoom>& rooms) {
    if (!cell.IsFloor()) {
        return cell.GetKind() == eCellType::Water ? CellTint{0.15f, 0.25f, 0.55f, 1}
                                                  : CellTint{0.2f, 0.18f, 0.22f, 1};
    }
    const int room = cell.GetRoomIndex();
    if (room < 0 || room >= static_cast<int>(rooms.size())) {
        return {0.35f, 0.35f, 0.35f, 1};
    }
    switch (rooms[static_cast<std::size_t>(room)].kind) {
        case eRoomType::Shop:
            return {0.5f, 0.46f, 0.34f, 1};
        case eRoomType::MonsterHouse:
            return {0.5f, 0.36f, 0.36f, 1};
        case eRoomType::BuriedTreasure:
            return {0.36f, 0.4f, 0.52f, 1};
        default:
            return {0.42f, 0.45f, 0.48f, 1};
    }
}

class PopulationPicture : public OffscreenGraphics {
protected:
    void SetUp() override {
        OffscreenGraphics::SetUp();
        const char* gameDir = std::getenv("FESTA_GAME_DIR");
        if (gameDir == nullptr) {
            GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
        }
        maker = std::make_unique<TaRendererTextureMaker>(*static_cast<TaRenderer*>(renderer_));
        sink = std::make_unique<TaRendererSpriteSink>(Sprites());
        floor = std::make_unique<PopulatedFloor>(gameDir, maker.get());
    }
    void TearDown() override {
        floor.reset();
        sink.reset();
        maker.reset();
        OffscreenGraphics::TearDown();
    }

    // The index of the first room of the kind; −1 when none.
    int RoomOf(eRoomType::Value kind) const {
        const std::vector<CRoom>& rooms = floor->map.GetRooms();
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            if (rooms[i].kind == kind) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Builds and fills floor 4 until it holds all three special rooms (a generator may leave one out).
    void BuildFloorWithEverySpecialRoom() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            ASSERT_TRUE(floor->Build(kFloorIndex));
            floor->Populate();
            if (RoomOf(eRoomType::Shop) >= 0 && RoomOf(eRoomType::MonsterHouse) >= 0 &&
                RoomOf(eRoomType::BuriedTreasure) >= 0) {
                return;
            }
        }
        FAIL() << "no floor with all three special rooms in 20 builds";
    }

    void DrawAround(const CRoom& room) {
        const float origin[2] = {(room.left + room.right + 1) * 50.0f - 640,
                                 (room.top + room.bottom + 1) * 50.0f - 360};
        CDungeonMap& map = floor->map;
        BeginFrame(kBackground);
        FillFloorCells(map, Sprites(), origin,
                       [&map](const CCell& cell) { return CellColour(cell, map.GetRooms()); });
        DrawFloorObjects(floor->objects, *sink, *static_cast<TaRenderer*>(renderer_), origin);
        EndFrame();
    }

    std::unique_ptr<TaRendererTextureMaker> maker;
    std::unique_ptr<TaRendererSpriteSink> sink;
    std::unique_ptr<PopulatedFloor> floor;
};

TEST_F(PopulationPicture, TheSpecialRoomsOfAFilledFloorDrawWithKeepersWaresAndFeatures) {
    BuildFloorWithEverySpecialRoom();
    CDungeonMap& map = floor->map;
    const CRoom shop = map.GetRooms()[static_cast<std::size_t>(RoomOf(eRoomType::Shop))];

    // Every keeper blocks a doorway of the shop (or its staircase) from inside.
    const CShop& keeperShop = floor->population->GetShop();
    ASSERT_FALSE(keeperShop.GetKeepers().empty());
    for (IGameObj* keeper : keeperShop.GetKeepers()) {
        const TaPoint entrance = keeperShop.DutyOf(*keeper)->GetPosts().first;
        EXPECT_TRUE(shop.Contains(entrance.x, entrance.y, 0));
        const auto& actor = static_cast<const CActor&>(*keeper);
        EXPECT_TRUE(actor.GetStatus().type == CShop::kOwnerType ||
                    actor.GetStatus().type == CShop::kGuardRobotType);
    }
    // The monster house's creatures sleep unless the player stood inside when it was filled. The
    // floor's first wandering enemies come after the house, on any free cell, and may stand in it
    // awake.
    const CRoom house = map.GetRooms()[static_cast<std::size_t>(RoomOf(eRoomType::MonsterHouse))];
    const TaPoint player = map.GetPlayer()->GetCellPosition();
    const bool playerInside = house.Contains(player.x, player.y, 0);
    int creatures = 0;
    int sleepers = 0;
    for (IGameObj* object : floor->objects.GetObjects(eGameObjType::Actor)) {
        const auto& actor = static_cast<const CActor&>(*object);
        const TaPoint at = actor.GetCellPosition();
        if (house.Contains(at.x, at.y, 0) && actor.GetStatus().category != eActorCategory::Player) {
            ++creatures;
            sleepers += actor.HasCondition(eConditionType::Slumber) ? 1 : 0;
        }
    }
    EXPECT_GT(creatures, 0);
    if (playerInside) {
        EXPECT_EQ(sleepers, 0);
    } else {
        EXPECT_GT(sleepers, 0);
    }
    // The wares lie in one block of at most three columns and three rows, all for sale.
    std::set<int> columns;
    std::set<int> rows;
    for (IGameObj* object : floor->objects.GetObjects(eGameObjType::Item)) {
        const TaPoint at = object->GetCellPosition();
        const IItemImpl* content = static_cast<CItem*>(object)->Content();
        if (shop.Contains(at.x, at.y, 0) && content->IsForSale()) {
            columns.insert(at.x);
            rows.insert(at.y);
        }
    }
    EXPECT_FALSE(columns.empty());
    EXPECT_LE(columns.size(), 3u);
    EXPECT_LE(rows.size(), 3u);
    EXPECT_EQ(static_cast<int>(floor->population->GetShop().GetStock().size()), 4) << "the script's wares";

    // Every terrain feature stands on a floor-like cell and shows its picture there.
    for (IGameObj* feature : floor->objects.GetObjects(eGameObjType::Landform)) {
        const TaPoint at = feature->GetCellPosition();
        EXPECT_TRUE(map.GetCell(at.x, at.y)->IsFloor());
    }

    const std::pair<eRoomType::Value, const char*> pictures[] = {{eRoomType::Shop, "shop"},
                                                                 {eRoomType::MonsterHouse, "monster-house"},
                                                                 {eRoomType::BuriedTreasure, "treasure"}};
    for (const auto& [kind, name] : pictures) {
        const CRoom& room = map.GetRooms()[static_cast<std::size_t>(RoomOf(kind))];
        DrawAround(room);
        SaveCanvas(PicturePath("population-pictures", name));
        // An item in the room draws over the floor's colour.
        for (IGameObj* object : floor->objects.GetObjects(eGameObjType::Item)) {
            const TaPoint at = object->GetCellPosition();
            if (!room.Contains(at.x, at.y, 0)) {
                continue;
            }
            const int x = static_cast<int>(at.x * 100 + 50 - ((room.left + room.right + 1) * 50.0f - 640));
            const int y = static_cast<int>(at.y * 100 + 50 - ((room.top + room.bottom + 1) * 50.0f - 360));
            if (x >= 0 && x < 1280 && y >= 0 && y < 720 &&
                map.GetCell(at.x, at.y)->GetOccupant(eGameObjType::Actor) == nullptr) {
                const CellTint floorTint = CellColour(*map.GetCell(at.x, at.y), map.GetRooms());
                const std::uint32_t plain = 0xFF000000u |
                                            (static_cast<std::uint32_t>(floorTint[0] * 255) << 16) |
                                            (static_cast<std::uint32_t>(floorTint[1] * 255) << 8) |
                                            static_cast<std::uint32_t>(floorTint[2] * 255);
                EXPECT_FALSE(Near(Canvas().At(x, y), plain, 6)) << name << " item at " << at.x << "," << at.y;
                break;
            }
        }
    }
}

}  // namespace
