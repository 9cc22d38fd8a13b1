// The minimap and the sight overlay over text-drawn floors.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "map/FloorText.h"
#include "map/MiniMap.h"
#include "map/VisualDimness.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/MapFakes.h"

namespace {

// Records what the minimap and the overlay draw.
class RecordingCanvas : public IScreenCanvas {
public:
    struct Piece {
        ObjRect destination;
        ObjRect source;
    };
    void Fill(const CanvasColor& color, const ObjRect& rect) override {
        fills.push_back({rect, {0, 0, color.a, 0}});
    }
    void DrawPiece(const ObjRect& destination, const ObjRect& source) override {
        pieces.push_back({destination, source});
    }
    // The tile drawn at the screen position, -1 for none (the last one drawn there).
    int TileAt(float left, float top) const {
        int tile = -1;
        for (const Piece& piece : pieces) {
            if (piece.destination.left == left && piece.destination.top == top) {
                tile = static_cast<int>(piece.source.left / 10 + piece.source.top / 10 * 8);
            }
        }
        return tile;
    }

    std::vector<Piece> fills;
    std::vector<Piece> pieces;
};

// A room (1..4, 1..3) and a corridor leading east from its entrance on row 2.
constexpr const char* kFloor =
    "%%%%%%%%%%%%\n"
    "%....      %\n"
    "%....+#### %\n"
    "%....      %\n"
    "%%%%%%%%%%%%\n";

class MiniMapTest : public MapFixture {
protected:
    MiniMapTest() {
        Layout(kFloor, {MakeRoom(eRoomType::Normal, 1, 1, 4, 3)});
        player = Actor({2, 2}, eActorCategory::Player);
        map.SetPlayer(player);
        map.SetAllSeen(true);
        map.SetDimness(true);
        minimap().Layout();
    }
    CMiniMap& minimap() { return *map.GetMiniMap(); }
    // The marker drawn on the cell, -1 for none.
    int MarkerAt(TaPoint cell) {
        RecordingCanvas canvas;
        minimap().Draw(canvas);
        return canvas.TileAt(static_cast<float>(minimap().GetOriginX() + 10 * cell.x),
                             static_cast<float>(minimap().GetOriginY() + 10 * cell.y));
    }

    TestObj* player = nullptr;
};

TEST(MiniMapTiles, WallPatternsFollowTheirTableAndBothEmptyAndFullMasksUseTheLastTile) {
    EXPECT_EQ(CMiniMap::WallPatternTile(1), 0);
    EXPECT_EQ(CMiniMap::WallPatternTile(5), 8);  // walls north and south
    EXPECT_EQ(CMiniMap::WallPatternTile(13), 13);
    EXPECT_EQ(CMiniMap::WallPatternTile(0), 14);
    EXPECT_EQ(CMiniMap::WallPatternTile(15), 14);
}

TEST_F(MiniMapTest, SeenCellsDrawByTheirWallsAndACorridorBetweenWallsUsesTile23) {
    RecordingCanvas canvas;
    minimap().Draw(canvas);
    const auto at = [&](int x, int y) {
        return canvas.TileAt(static_cast<float>(minimap().GetOriginX() + 10 * x),
                             static_cast<float>(minimap().GetOriginY() + 10 * y));
    };
    EXPECT_EQ(at(7, 2), 23);                            // corridor, walls north and south
    EXPECT_EQ(at(1, 1), CMiniMap::WallPatternTile(9));  // the room's corner: walls north and west
    EXPECT_EQ(at(2, 2), CMiniMap::kPlayerTile);         // the player over the floor
    EXPECT_EQ(at(0, 0), -1);                            // walls are not drawn
}

TEST_F(MiniMapTest, LayoutPlacesThePlanBySetting) {
    // Seen columns 1..10 (f = 90) and rows 1..3 of a 12 x 5 map.
    struct Case {
        int position;
        int originX;
    };
    for (const Case& c : {Case{0, (120 - 90) / 2 - 10}, Case{1, (1280 - 90) / 2 - 10 - 15},
                          Case{2, 1255 - (90 + 120) / 2 - 10}}) {
        world.minimapPosition = c.position;
        minimap().Layout();
        EXPECT_EQ(minimap().GetOriginX(), c.originX) << c.position;
        EXPECT_EQ(minimap().GetOriginY(), (720 - 20) / 2 - 10);
    }
    // One seen column: the plan of width 0 sits at 640 - b * 10 - 15.
    map.SetAllSeen(false);
    map.GetCell(6, 2)->SetSeen(true);
    world.minimapPosition = 1;
    minimap().Layout();
    EXPECT_EQ(minimap().GetOriginX(), 640 - 60 - 15);
}

TEST(MiniMapScroll, OnlyFloorsWiderThan60OrTallerThan40CellsScroll) {
    for (const int width : {60, 61}) {
        SCOPED_TRACE(width);
        MapParts parts;
        std::string text;
        for (int y = 0; y < 40; ++y) {
            text += std::string(static_cast<std::size_t>(width), '#') + "\n";
        }
        parts.Layout(text);
        TestObj* player = parts.Actor({width - 1, 20}, eActorCategory::Player);
        parts.map.SetPlayer(player);
        parts.map.GetCell(0, 0)->SetSeen(true);
        CMiniMap& minimap = *parts.map.GetMiniMap();
        minimap.Layout();
        const int laidOut = minimap.GetOriginX();
        minimap.Refresh(false);
        if (width == 60) {
            EXPECT_EQ(minimap.GetOriginX(), laidOut);
        } else {
            // The player's cell is kept left of x 1080.
            EXPECT_EQ(minimap.GetOriginX() + 10 * (width - 1), 1080);
        }
    }
}

TEST_F(MiniMapTest, ThePlanIsLaidOutAgainAsThePlayerSeesMoreOrForgets) {
    map.SetAllSeen(false);
    map.MarkSeen({7, 2}, std::nullopt);  // the corridor: columns 6..8
    const int corridorX = minimap().GetOriginX();
    minimap().Layout();
    EXPECT_EQ(minimap().GetOriginX(), corridorX);
    map.MarkSeen({2, 2}, TaPoint{7, 2});  // the room comes into the plan
    EXPECT_NE(minimap().GetOriginX(), corridorX);
    const int roomX = minimap().GetOriginX();
    minimap().Layout();
    EXPECT_EQ(minimap().GetOriginX(), roomX);
    map.SetAllSeen(false);
    EXPECT_NE(minimap().GetOriginX(), roomX) << "an empty plan is laid out too";
}

// A floor of 90 x 30 cells: a corridor along row 15 from column 2 to a room (70..79, 12..17).
MapParts& LargeFloor(MapParts& parts) {
    std::string text;
    for (int y = 0; y < 30; ++y) {
        std::string row(90, ' ');
        for (int x = 70; x <= 79 && y >= 12 && y <= 17; ++x) {
            row[static_cast<std::size_t>(x)] = '.';
        }
        if (y == 15) {
            for (int x = 2; x < 69; ++x) {
                row[static_cast<std::size_t>(x)] = '#';
            }
            row[69] = '+';
        }
        text += row + "\n";
    }
    parts.Layout(text, {MakeRoom(eRoomType::Normal, 70, 12, 79, 17)});
    return parts;
}

TEST(MiniMapScroll, ALargeFloorsPlanFollowsThePlayerAndStaysWhileItsRoomIsInView) {
    MapParts parts;
    CDungeonMap& map = LargeFloor(parts).map;
    TestObj* player = parts.Actor({2, 15}, eActorCategory::Player);
    map.SetPlayer(player);
    CMiniMap& minimap = *map.GetMiniMap();
    map.MarkSeen({2, 15}, std::nullopt);
    EXPECT_EQ(minimap.GetOriginX() + 10 * 2, 200) << "the corridor cell is kept right of x 200";
    EXPECT_EQ(minimap.GetOriginY() + 10 * 15, 200);

    // The room (its box of 700..790 x 120..170 plan pixels) is brought into view.
    const auto roomInView = [&minimap] {
        const int left = minimap.GetOriginX() + 10 * 70;
        const int right = minimap.GetOriginX() + 10 * 79;
        const int top = minimap.GetOriginY() + 10 * 12;
        const int bottom = minimap.GetOriginY() + 10 * 17;
        return left >= 200 && right <= 1080 && top >= 200 && bottom <= 520;
    };
    map.PlaceObject(75, 15, *player);
    map.MarkSeen({75, 15}, TaPoint{69, 15});
    EXPECT_TRUE(roomInView());

    // Laid out by the setting the room stands off the screen's right; walking inside the seen room,
    // which fits the screen, leaves the plan where it is.
    minimap.Layout();
    const int laidOut = minimap.GetOriginX();
    ASSERT_FALSE(roomInView());
    map.PlaceObject(76, 15, *player);
    map.MarkSeen({76, 15}, TaPoint{75, 15});
    EXPECT_EQ(minimap.GetOriginX(), laidOut);
    // Seeing the room again from nowhere brings it back.
    map.MarkSeen({76, 15}, std::nullopt);
    EXPECT_TRUE(roomInView());
}

TEST_F(MiniMapTest, MarkerTilesByCategoryAndItemKindAndWhileHallucinating) {
    struct Case {
        int objType;  // 0 actor, 2 item
        int category;
        int kind;
        int tile;
        int hallucinatingTile;
    };
    const Case cases[] = {
        {0, eActorCategory::Friend, 0, 31, 32}, {0, eActorCategory::NonPlayer, 0, 32, 32},
        {0, eActorCategory::Enemy, 0, 33, 32},  {0, eActorCategory::Boss, 0, 33, 32},
        {2, eItemCategory::Weapon, 0, 34, 34},  {2, eItemCategory::Trap, 3, 35, 34},
        {2, eItemCategory::Trap, 25, 36, 34},   {2, eItemCategory::Stair, 0, 36, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << "/" << c.kind);
        TestObj* object = c.objType == 0 ? Actor({-1, -1}, c.category)
                                         : Item({-1, -1}, world.MakeContent(c.category, c.kind));
        EXPECT_EQ(minimap().GetMarkerTile(*object, false), c.tile);
        EXPECT_EQ(minimap().GetMarkerTile(*object, true), c.hallucinatingTile);
    }
    EXPECT_EQ(minimap().GetMarkerTile(*Landform({-1, -1}), false), CMiniMap::kLandformTile);
    EXPECT_EQ(minimap().GetMarkerTile(*Effect({-1, -1}), false), -1);
}

TEST_F(MiniMapTest, ActorsShowWhenSeenSensedOrRevealedAndStealthHidesThem) {
    TestObj* enemy = Actor({7, 2}, eActorCategory::Enemy);  // in the corridor, out of the player's sight
    Actor({8, 2}, eActorCategory::Friend);
    EXPECT_EQ(MarkerAt({7, 2}), 23);  // only the corridor cell
    EXPECT_EQ(MarkerAt({8, 2}), CMiniMap::kPartnerTile);
    world.seals.insert({player->GetId(), 131});
    EXPECT_EQ(MarkerAt({7, 2}), CMiniMap::kEnemyTile);
    world.conditions.insert({player->GetId(), eConditionType::Mochel});  // seals do nothing now
    EXPECT_EQ(MarkerAt({7, 2}), 23);
    world.revealed = true;
    EXPECT_EQ(MarkerAt({7, 2}), CMiniMap::kEnemyTile);
    world.conditions.insert({enemy->GetId(), eConditionType::Stealth});
    EXPECT_EQ(MarkerAt({7, 2}), 23);
    world.seeThrough = true;
    EXPECT_EQ(MarkerAt({7, 2}), CMiniMap::kEnemyTile);
    world.conditions.insert({enemy->GetId(), eConditionType::StealthEx});
    EXPECT_EQ(MarkerAt({7, 2}), 23);
    minimap().SetShowAllMarkers(true);
    EXPECT_EQ(MarkerAt({7, 2}), CMiniMap::kEnemyTile);
}

TEST_F(MiniMapTest, ItemsShowOnSeenCellsOrBySenseAndHiddenTrapsOnlyWhenSeenThrough) {
    map.SetAllSeen(false);
    map.GetCell(2, 2)->SetSeen(true);
    Item({3, 2}, world.MakeContent(eItemCategory::Food, 0));
    Item({4, 2}, world.MakeContent(eItemCategory::Stair, 0));
    EXPECT_EQ(MarkerAt({3, 2}), -1);
    world.seals.insert({player->GetId(), 130});
    EXPECT_EQ(MarkerAt({3, 2}), CMiniMap::kItemTile);
    EXPECT_EQ(MarkerAt({4, 2}), -1);  // the sense finds no staircase

    IItemImpl* hidden = world.MakeContent(eItemCategory::Trap, 3);
    map.GetCell(1, 1)->SetSeen(true);
    Item({1, 1}, hidden);
    reinterpret_cast<FakeMapWorld::Content*>(hidden)->hiddenTrap = true;
    EXPECT_EQ(MarkerAt({1, 1}), CMiniMap::WallPatternTile(9));
    world.seeThrough = true;
    EXPECT_EQ(MarkerAt({1, 1}), CMiniMap::kTrapTile);
}

TEST_F(MiniMapTest, TheDimBackgroundCoversTheScreen) {
    minimap().SetDimBackground(true);
    RecordingCanvas canvas;
    minimap().Draw(canvas);
    ASSERT_EQ(canvas.fills.size(), 1u);
    EXPECT_FLOAT_EQ(canvas.fills[0].destination.right, 1280);
    EXPECT_FLOAT_EQ(canvas.fills[0].source.right, 0.5f);  // the fill's alpha
}

TEST_F(MiniMapTest, TheLitRectangleShrinksToTheCorridorCellAlongAQuarterSine) {
    VisualDimness& overlay = *map.GetSightOverlay();
    map.RefreshSight();
    EXPECT_FLOAT_EQ(overlay.GetSize()[0], 400);
    EXPECT_FLOAT_EQ(overlay.GetSize()[1], 300);
    overlay.FocusCell({7, 2});
    overlay.Update(VisualDimness::kTransitionSeconds / 2);
    const float t = std::sin(0.5f * 1.5707964f);
    EXPECT_NEAR(overlay.GetSize()[0], 400 + (100 - 400) * t, 0.01);
    overlay.Update(VisualDimness::kTransitionSeconds);
    EXPECT_EQ(overlay.GetState(), VisualDimness::kResting);
    EXPECT_FLOAT_EQ(overlay.GetSize()[0], 100);
    EXPECT_FLOAT_EQ(overlay.GetCentre()[0], 750);
    EXPECT_FLOAT_EQ(overlay.GetCentre()[1], 210);

    overlay.SetInstantTransitions(true);
    overlay.FocusRoom({2, 2});
    overlay.Update(0);
    EXPECT_FLOAT_EQ(overlay.GetSize()[0], 400);
}

TEST_F(MiniMapTest, TheOverlayFramesTheLitRectangleAndDarkensEverythingBeyond) {
    VisualDimness& overlay = *map.GetSightOverlay();
    map.RefreshSight();  // the room: 400 x 300 centred at (300, 250)
    RecordingCanvas canvas;
    overlay.Draw(canvas, {{-100, -100, 1180, 620}, -100, -100});
    ASSERT_EQ(canvas.pieces.size(), 8u);
    ASSERT_EQ(canvas.fills.size(), 8u);
    // The top-left corner piece ends where the lit rectangle begins, shifted by the scroll.
    EXPECT_FLOAT_EQ(canvas.pieces[0].destination.right, 100 + 100);
    EXPECT_FLOAT_EQ(canvas.pieces[0].destination.bottom, 100 + 100);
    EXPECT_FLOAT_EQ(canvas.pieces[0].destination.left, 100 - 206 + 100);
    // The top band of darkness spans the view and the map above the frame's outer box.
    EXPECT_FLOAT_EQ(canvas.fills[0].destination.left, -100 + 100);
    EXPECT_FLOAT_EQ(canvas.fills[0].destination.bottom, 100 - 206 + 100);
    EXPECT_NEAR(canvas.fills[0].source.right, 0.667f, 1e-6);
}

}  // namespace

// The run's floors held no objects yet (no object manager, no actors): drawing their minimap read
// the missing object manager and crashed.
using MiniMapEdgeTest = MapFixture;

// A floor cell on the map's edge has no neighbour beyond it: that side counts as wall.
TEST_F(MiniMapEdgeTest, AnEdgeCellsMissingNeighbourCountsAsWall) {
    Layout(
        "....\n"
        "....\n",
        {MakeRoom(eRoomType::Normal, 0, 0, 3, 1)});
    map.SetAllSeen(true);
    CMiniMap& minimap = *map.GetMiniMap();
    minimap.Layout();
    RecordingCanvas canvas;
    minimap.Draw(canvas);
    const auto at = [&](int x, int y) {
        return canvas.TileAt(static_cast<float>(minimap.GetOriginX() + 10 * x),
                             static_cast<float>(minimap.GetOriginY() + 10 * y));
    };
    EXPECT_EQ(at(0, 0), CMiniMap::WallPatternTile(1 | 8));  // north and west off the map
    EXPECT_EQ(at(3, 1), CMiniMap::WallPatternTile(2 | 4));  // east and south off the map
    EXPECT_EQ(at(1, 0), CMiniMap::WallPatternTile(1));
}

TEST(MiniMapWithoutObjects, DrawsTheSeenFloorAndNoMarkers) {
    MapParts parts;
    MapServices services = parts.Services();
    services.objects = nullptr;
    services.actors = nullptr;
    CDungeonMap map(services);
    std::optional<CCellGrid> grid = FloorFromText(kFloor);
    ASSERT_TRUE(grid.has_value());
    map.AdoptFloor(std::move(*grid), {MakeRoom(eRoomType::Normal, 1, 1, 4, 3)});
    map.SetAllSeen(true);
    map.GetMiniMap()->Layout();
    RecordingCanvas canvas;
    map.GetMiniMap()->Draw(canvas);
    EXPECT_FALSE(canvas.pieces.empty());
}
