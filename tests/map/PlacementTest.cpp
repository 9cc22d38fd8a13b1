// The occupancy rules and the placement operations of the map, over small text-drawn floors.
#include <gtest/gtest.h>

#include "map/DungeonMap.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/MapFakes.h"

namespace {

// Object types as CollectAround takes them. In the gathering test the neighbour at (3, 2) is
// counted under 0 and not under 2.
constexpr int kActor = 0;
constexpr int kItem = 2;

// Row 1: a room x 1..5 (Floor, Water at 3, Fire at 4); row 2 a corridor; a wall pillar at (6, 1).
constexpr const char* kField =
    "%%%%%%%%%\n"
    "%..~^. .%\n"
    "%#####..%\n"
    "%%%%%%%%%\n";

// Gives each test a fresh map laid out from kField. Only cells 1..5 of row 1 belong to a room, so
// (7, 1) and the open cells of row 2 count as corridor. A test that needs another floor calls
// Layout again, which replaces this one, rooms included.
class PlacementTest : public MapFixture {
protected:
    PlacementTest() { Layout(kField, {MakeRoom(eRoomType::Normal, 1, 1, 5, 1)}); }
};

// A cell has one slot per object type, so four objects of different types share (1, 1) while a
// second actor is refused. The last argument of CanEnter lifts that refusal: with true the same
// actor may enter the taken cell.
TEST_F(PlacementTest, OneObjectOfEachTypePerCell) {
    TestObj* actor = Actor({1, 1});
    Effect({1, 1});
    Item({1, 1});
    Landform({1, 1});
    const CCell* cell = map.GetCell(1, 1);
    EXPECT_EQ(cell->GetOccupant(eGameObjType::Actor), actor);
    EXPECT_NE(cell->GetOccupant(eGameObjType::Effect), nullptr);
    EXPECT_NE(cell->GetOccupant(eGameObjType::Item), nullptr);
    EXPECT_NE(cell->GetOccupant(eGameObjType::Landform), nullptr);
    TestObj* second = Actor({2, 1});
    EXPECT_FALSE(CCell::CanEnter(cell, *second, map, false));
    EXPECT_TRUE(CCell::CanEnter(cell, *second, map, true));
}

// One cell of kField and whether an actor may enter it. GoogleTest finds PrintTo through the
// argument's type and prints the reason instead of the raw bytes of the struct.
struct EnterCase {
    TaPoint cell;
    bool expected;
    const char* why;
    friend void PrintTo(const EnterCase& c, std::ostream* out) { *out << c.why; }
};

class ActorEntry : public PlacementTest, public ::testing::WithParamInterface<EnterCase> {};

// The actor's movement words decide by the cell's terrain class: floor yes, walls and water no, fire yes.
TEST_P(ActorEntry, FollowsTheMovementAttributeOfTheTerrain) {
    // The actor stands off the grid, so it fills no slot and the terrain alone decides the answer.
    TestObj* actor = Actor({-1, -1});
    EXPECT_EQ(CCell::CanEnter(map.GetCell(GetParam().cell.x, GetParam().cell.y), *actor, map, false),
              GetParam().expected)
        << GetParam().why;
}

// The grid is 9 columns wide, 0 to 8, so x = 9 is the first column past it. CanEnter has to answer
// false for whatever GetCell returns there, which lets callers pass a looked-up cell without a
// bounds test of their own.
INSTANTIATE_TEST_SUITE_P(Cells, ActorEntry,
                         ::testing::Values(EnterCase{{1, 1}, true, "floor"},
                                           EnterCase{{2, 2}, true, "corridor"},
                                           EnterCase{{3, 1}, false, "water"}, EnterCase{{4, 1}, true, "fire"},
                                           EnterCase{{6, 1}, false, "wall"},
                                           EnterCase{{0, 0}, false, "hard wall"},
                                           EnterCase{{9, 1}, false, "outside the map"}));

// Two reasons besides terrain bar an actor, both shown on plain floor cells. A transit mark bars
// the cell until ClearTransitMarks, after which the same question answers true. A terrain feature
// bars it when its own settings, looked up by object id, disallow actors.
TEST_F(PlacementTest, OccupantsAndMarksKeepActorsOut) {
    TestObj* actor = Actor({-1, -1});
    map.GetCell(1, 1)->SetTransientFlags(CellTransitMark);
    EXPECT_FALSE(CCell::CanEnter(map.GetCell(1, 1), *actor, map, false));
    map.ClearTransitMarks();
    EXPECT_TRUE(CCell::CanEnter(map.GetCell(1, 1), *actor, map, false));
    TestObj* wall = Landform({2, 1});
    world.features[wall->GetId()].allowsActor = false;
    EXPECT_FALSE(CCell::CanEnter(map.GetCell(2, 1), *actor, map, false));
}

TEST_F(PlacementTest, ATerrainFeatureStaysOffStaircasesAndActorsItKeepsOut) {
    // Made through the object list and not with the Landform helper, which takes a cell: the
    // feature must lie nowhere while its entry into the occupied cells is tested.
    TestObj* feature = static_cast<TestObj*>(objects.CreateLandform(0));
    Item({1, 1}, world.MakeContent(eItemCategory::Stair, 0));
    Item({2, 1}, world.MakeContent(eItemCategory::Food, 0));
    Actor({5, 1});
    // The staircase refuses the feature although its settings are still the defaults. Food and an
    // actor are accepted under the same defaults and refused once acceptsItems and allowsActor are
    // turned off below.
    EXPECT_FALSE(CCell::CanEnter(map.GetCell(1, 1), *feature, map, false));
    EXPECT_TRUE(CCell::CanEnter(map.GetCell(2, 1), *feature, map, false));
    EXPECT_TRUE(CCell::CanEnter(map.GetCell(5, 1), *feature, map, false));
    world.features[feature->GetId()].allowsActor = false;
    world.features[feature->GetId()].acceptsItems = false;
    EXPECT_FALSE(CCell::CanEnter(map.GetCell(2, 1), *feature, map, false));
    EXPECT_FALSE(CCell::CanEnter(map.GetCell(5, 1), *feature, map, false));
}

// A shop with an entrance at (0, 2): the cells just inside the doorway keep clear of items.
constexpr const char* kShop =
    "%%%%%%\n"
    "%....%\n"
    "+....%\n"
    "%....%\n"
    "%%%%%%\n";

// Walks through the reasons a cell refuses an item, on a shop whose entrance (0, 2) lies outside
// the room's rectangle. The door cell (1, 2) and its neighbour (1, 1) both touch the entrance and
// are refused, while (3, 2) is far enough away.
TEST_F(PlacementTest, ItemsLieOnlyWhereTheCellAndItsOccupantsAllowThem) {
    Layout(kShop, {MakeRoom(eRoomType::Shop, 1, 1, 4, 3)});
    IItemImpl* food = world.MakeContent(eItemCategory::Food, 0);
    IItemImpl* trap = world.MakeContent(eItemCategory::Trap, 0);
    EXPECT_FALSE(CCell::AcceptsItem(food, map.GetCell(0, 0), map)) << "hard wall";
    EXPECT_FALSE(CCell::AcceptsItem(food, map.GetCell(1, 2), map)) << "the door touches the entrance";
    EXPECT_FALSE(CCell::AcceptsItem(food, map.GetCell(1, 1), map)) << "diagonal to the entrance";
    EXPECT_TRUE(CCell::AcceptsItem(food, map.GetCell(3, 2), map));
    Item({3, 2}, food);
    // The question is put per item content: the food already lying here is still accepted in its
    // own cell, while the trap, a different content, finds the cell taken.
    EXPECT_TRUE(CCell::AcceptsItem(food, map.GetCell(3, 2), map)) << "its own cell";
    EXPECT_FALSE(CCell::AcceptsItem(trap, map.GetCell(3, 2), map)) << "another item lies there";
    Landform({4, 2});
    // The feature at (4, 2) bars the trap but not the food, so the refusal depends on the item's
    // category as well as on the cell.
    EXPECT_FALSE(CCell::AcceptsItem(trap, map.GetCell(4, 2), map)) << "a trap on a terrain feature";
    EXPECT_TRUE(CCell::AcceptsItem(food, map.GetCell(4, 2), map));
    map.GetCell(4, 3)->SetBorderFlags(CellWindMark);
    EXPECT_FALSE(CCell::AcceptsItem(food, map.GetCell(4, 3), map)) << "wind mark";

    // Dropped next to the doorway, the item goes to the next cell of the drop spiral that takes it.
    TaPoint drop;
    // The start cell (1, 2) is the door and is refused. Of the cells one step further in, (2, 1),
    // (2, 2) and (2, 3), the spiral has to give the middle one, so this line also pins the search
    // order.
    EXPECT_TRUE(map.FindItemDropCell(drop, food, {1, 2}));
    EXPECT_EQ(drop, (TaPoint{2, 2}));
    // From a start outside the grid the search fails, yet it still writes the start into the
    // result: drop changes from (2, 2) to (30, 30). Callers must go by the returned bool and not
    // by the position.
    EXPECT_FALSE(map.FindItemDropCell(drop, food, {30, 30}));
    EXPECT_EQ(drop, (TaPoint{30, 30}));
}

// Diagonal steps past corners: (1, 1) → (2, 2) has the wall (2, 1) and the floor (1, 2) as corners.
constexpr const char* kCorner =
    "%%%%%\n"
    "%. .%\n"
    "%...%\n"
    "%. .%\n"
    "%%%%%\n";

// Compares three tests for a step: CanEnterFrom asks for a given actor and its corner flags,
// CanStepTo for a line, and IsNeighbourBothCornersOpen is the strictest. The last two take the
// target cell first and the origin second.
TEST_F(PlacementTest, DiagonalStepsNeedTheirCorners) {
    Layout(kCorner);
    TestObj* actor = Actor({1, 1});
    // Passing a wall corner needs the corner flag of the wall's class, which actors lack by default.
    EXPECT_FALSE(CCell::CanEnterFrom(false, *actor, map, map.GetCell(2, 2), {1, 1}));
    // A straight step has no corners to pass, so it succeeds without the flag.
    EXPECT_TRUE(CCell::CanEnterFrom(false, *actor, map, map.GetCell(1, 2), {1, 1}));
    // The top bit of attribute word 2 is the corner flag for the wall at (2, 1). With it set, the
    // diagonal step refused above is allowed, though nothing on the map has changed.
    actor->SetAttributeWord(2, 0x80000000U);
    EXPECT_TRUE(CCell::CanEnterFrom(false, *actor, map, map.GetCell(2, 2), {1, 1}));
    // A line passes a diagonal with one open corner; the stricter test wants both.
    EXPECT_TRUE(CCell::CanStepTo(map.GetCell(2, 2), map.GetCell(1, 1), map));
    // The corners of this step are the wall (2, 1) and the floor (1, 2): one open corner was
    // enough for CanStepTo but is not enough here. The straight step on the next line passes.
    EXPECT_FALSE(CCell::IsNeighbourBothCornersOpen(map.GetCell(2, 2), map.GetCell(1, 1), map));
    EXPECT_TRUE(CCell::IsNeighbourBothCornersOpen(map.GetCell(1, 2), map.GetCell(1, 1), map));
    EXPECT_FALSE(CCell::CanStepTo(map.GetCell(2, 1), map.GetCell(1, 1), map)) << "into a wall";
    EXPECT_FALSE(CCell::CanStepTo(map.GetCell(3, 3), map.GetCell(1, 1), map)) << "not neighbours";
}

// PutObject must empty the old slot, fill the new one and remember the cell left. It does not move
// the drawing position: cells are 100 pixels apart, so the pixel stays at 100 plus the offset for
// column 1, where column 2 would give 200.
TEST_F(PlacementTest, PutKeepsTheSlotsInStepAndOffTheGridLeavesEveryCell) {
    TestObj* actor = Actor({1, 1});
    map.PutObject(*actor, 2, 1);
    EXPECT_EQ(map.GetCell(1, 1)->GetOccupant(eGameObjType::Actor), nullptr);
    EXPECT_EQ(map.GetCell(2, 1)->GetOccupant(eGameObjType::Actor), actor);
    EXPECT_EQ(actor->GetPreviousCellPosition(), (TaPoint{1, 1}));
    EXPECT_FLOAT_EQ(actor->GetPixelPosition()[0], 100 + actor->GetDrawOffset()[0])
        << "PutObject leaves the pixel";
    // Column 40 lies outside the 9 columns. The object then occupies no cell, but it keeps the
    // coordinates it was given and stays in the list of live objects, so leaving the grid is not
    // the same as removal.
    map.PutObject(*actor, 40, 1);
    for (const CCell& cell : map.GetCells().Cells()) {
        EXPECT_EQ(cell.GetOccupant(eGameObjType::Actor), nullptr);
    }
    EXPECT_EQ(actor->GetCellPosition(), (TaPoint{40, 1}));
    EXPECT_TRUE(objects.GetObjects(eGameObjType::Actor).Contains(actor));
}

// After a swap the positions, the slots and the previous positions all have to agree: b moves from
// (2, 2) to (1, 1) and remembers (2, 2). A refused swap must leave the object that is on the grid
// untouched, in position and in slot.
TEST_F(PlacementTest, SwapExchangesCellsAndRefusesObjectsOffTheGrid) {
    TestObj* a = Actor({1, 1});
    TestObj* b = Actor({2, 2});
    ASSERT_TRUE(map.SwapObjects(*a, *b));
    EXPECT_EQ(a->GetCellPosition(), (TaPoint{2, 2}));
    EXPECT_EQ(map.GetCell(1, 1)->GetOccupant(eGameObjType::Actor), b);
    EXPECT_EQ(map.GetCell(2, 2)->GetOccupant(eGameObjType::Actor), a);
    EXPECT_EQ(b->GetPreviousCellPosition(), (TaPoint{2, 2}));
    // Regression: a swap with an object off the grid wrote through a missing cell.
    map.PutObject(*b, -1, -1);
    EXPECT_FALSE(map.SwapObjects(*a, *b));
    EXPECT_EQ(a->GetCellPosition(), (TaPoint{2, 2}));
    EXPECT_EQ(map.GetCell(2, 2)->GetOccupant(eGameObjType::Actor), a);
}

// Contrasts two ways off the map. An inactivated object is hidden, flagged and parked at (-1, -1),
// and PlaceObject undoes all of that. A removed object goes to the graveyard.
TEST_F(PlacementTest, InactivateAndRemoveTakeObjectsOffTheirCells) {
    TestObj* actor = Actor({1, 1});
    map.InactivateObject(*actor);
    EXPECT_EQ(map.GetCell(1, 1)->GetOccupant(eGameObjType::Actor), nullptr);
    EXPECT_EQ(actor->GetCellPosition(), (TaPoint{-1, -1}));
    EXPECT_FALSE(actor->IsVisible());
    EXPECT_NE(actor->GetFlags() & GameObjInactive, 0u);
    map.PlaceObject(1, 1, *actor);
    EXPECT_TRUE(actor->IsVisible());
    EXPECT_EQ(actor->GetFlags() & GameObjInactive, 0u);
    // The answer is false although the removal took place, as the next two checks show, so false
    // must not be read as a failure here.
    EXPECT_FALSE(map.RemoveObject(*actor));
    EXPECT_EQ(map.GetCell(1, 1)->GetOccupant(eGameObjType::Actor), nullptr);
    EXPECT_TRUE(objects.GetGraveyard().Contains(actor));
}

// The floor is an open 5 by 5 square around (3, 3) without rooms. The third argument is the
// largest ring searched, and rings are tried from the nearest outwards.
TEST_F(PlacementTest, FindFreeCellAroundSearchesTheNearestRingNeverTheCentre) {
    Layout("%%%%%%%\n%.....%\n%.....%\n%.....%\n%.....%\n%.....%\n%%%%%%%\n");
    TestObj* actor = Actor({-1, -1});
    // Repeated so that the distance holds for whichever of the eight neighbours is returned.
    for (int i = 0; i < 20; ++i) {
        TaPoint found;
        ASSERT_TRUE(map.FindFreeCellAround(found, *actor, 1, {3, 3}, false));
        EXPECT_EQ(GetDistance(found, {3, 3}), 1);
    }
    // With the first ring full, the second one is searched.
    for (int d = 0; d < 8; ++d) {
        // The direction tables give the eight neighbours of (3, 3), so these actors fill the first
        // ring completely and leave the centre empty.
        Actor({3 + kDirectionDx[d], 3 + kDirectionDy[d]});
    }
    TaPoint found;
    ASSERT_TRUE(map.FindFreeCellAround(found, *actor, 2, {3, 3}, false));
    EXPECT_EQ(GetDistance(found, {3, 3}), 2);
    EXPECT_FALSE(map.FindFreeCellAround(found, *actor, 1, {3, 3}, false));
    // With a limit of 0 there is no ring to search. The centre itself is free, yet it is not
    // offered.
    EXPECT_FALSE(map.FindFreeCellAround(found, *actor, 0, {3, 3}, false));
    // The last argument restricts the search to cells in rooms. The same search with false
    // succeeded above, so the lack of rooms is what makes it fail.
    EXPECT_FALSE(map.FindFreeCellAround(found, *actor, 2, {3, 3}, true)) << "no rooms on this floor";
}

TEST_F(PlacementTest, PickFreeCellInRectClipsTheRectangleAndHonoursTheFlags) {
    Layout(kShop, {MakeRoom(eRoomType::Normal, 1, 1, 4, 3)});
    // Guards the rest of the test: if the layout did not turn (1, 2) into a door, the
    // RPWithoutDoor checks would prove nothing.
    ASSERT_EQ(map.GetCell(1, 2)->GetKind(), eCellType::Door);
    TaPoint found;
    for (int i = 0; i < 30; ++i) {
        // Regression: a rectangle reaching past the grid read cells outside it.
        ASSERT_TRUE(map.PickFreeCellInRect(found, nullptr, {-5, 2, 1, 50}, RPWithoutDoor));
        EXPECT_NE(found, (TaPoint{1, 2}));
        EXPECT_GE(found.x, 0);
        EXPECT_LE(found.x, 1);
    }
    Landform({1, 1});
    // Two cells are in question: (1, 1) with the feature and (1, 2), the door. Barring features
    // leaves exactly the door, and barring doors as well leaves nothing, so the pick fails.
    EXPECT_TRUE(map.PickFreeCellInRect(found, nullptr, {1, 1, 1, 2}, RPWithoutLandform));
    EXPECT_EQ(found, (TaPoint{1, 2}));
    EXPECT_FALSE(map.PickFreeCellInRect(found, nullptr, {1, 1, 1, 2}, RPWithoutLandform | RPWithoutDoor));
    TestObj* actor = Actor({-1, -1});
    EXPECT_FALSE(map.PickFreeCellInRect(found, actor, {0, 0, 5, 0}, 0)) << "only hard wall";
}

// The room left after barring the shop and the monster house has a single cell, (7, 1), which
// makes the random pick predictable. Barring that room too must end in false.
TEST_F(PlacementTest, RandomRoomPicksSkipTheBarredRoomsAndAnswerNoneWithoutRooms) {
    Layout("%%%%%%%%%\n%..%..%.%\n%%%%%%%%%\n",
           {MakeRoom(eRoomType::Shop, 1, 1, 2, 1), MakeRoom(eRoomType::MonsterHouse, 4, 1, 5, 1),
            MakeRoom(eRoomType::BuriedTreasure, 7, 1, 7, 1)});
    TaPoint found;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(map.PickRandomRoomPlace(found, nullptr, RPWithoutShop | RPWithoutMH));
        EXPECT_EQ(found, (TaPoint{7, 1}));
    }
    EXPECT_FALSE(map.PickRandomRoomPlace(found, nullptr, RPWithoutShop | RPWithoutMH | RPWithoutTreasure));
    Layout("%%%\n%.%\n%%%\n");
    // Regression: a random room with no rooms divided by the room count of 0.
    const int draws = random.draws;
    EXPECT_EQ(map.RandomRoomIndex(), -1);
    EXPECT_EQ(random.draws, draws);
    EXPECT_FALSE(map.PickRandomRoomPlace(found, nullptr, 0));
}

// Creation makes the object first and tests the cell afterwards. A refused object therefore exists
// already and has to be buried, and the content it carried has to be given back.
TEST_F(PlacementTest, CreatedObjectsTakeTheirPlaceOrGoToTheGraveyard) {
    IGameObj* actor = map.CreateActor(0, 10, 3, 1, {2, 1}, 0);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(map.GetCell(2, 1)->GetOccupant(eGameObjType::Actor), actor);
    EXPECT_FLOAT_EQ(actor->GetPixelPosition()[0], 200 + actor->GetDrawOffset()[0]);
    ASSERT_EQ(world.created.size(), 1u);
    EXPECT_FALSE(world.created[0].disguised);

    EXPECT_EQ(map.CreateActor(0, 10, 3, 1, {2, 1}, 0), nullptr) << "occupied";
    EXPECT_EQ(map.CreateActor(0, 10, 3, 1, {3, 1}, 0), nullptr) << "water";
    // The two refused actors, one for the occupied cell and one for the water, are both here.
    EXPECT_EQ(objects.GetGraveyard().Count(), 2);

    map.SetPlayer(actor);
    // With the Trip condition on the player, the next actor is created disguised; the first one,
    // made before there was a player, was not.
    world.conditions.insert({actor->GetId(), eConditionType::Trip});
    // A position of (-1, -1) asks for a place to be picked, which must lie in room 0, the only
    // room of this floor.
    IGameObj* anywhere = map.CreateActor(0, 10, 3, 1, {-1, -1}, 0);
    ASSERT_NE(anywhere, nullptr);
    EXPECT_EQ(map.GetRoomIndex(anywhere->GetCellPosition().x, anywhere->GetCellPosition().y), 0);
    EXPECT_TRUE(world.created.back().disguised);

    IItemImpl* content = world.MakeContent(eItemCategory::Food, 1);
    EXPECT_EQ(map.PlaceItem({6, 1}, content, 0), nullptr) << "wall";
    // The content is released when the graveyard is flushed. It can then be placed again, as the
    // check on (1, 1) does with the same pointer.
    objects.FlushGraveyard(nullptr);
    EXPECT_EQ(classes.releasedContents, std::vector<IItemImpl*>{content}) << "the content goes back";
    EXPECT_NE(map.PlaceItem({1, 1}, content, 0), nullptr);

    // RPForce puts the feature on the wall cell (6, 1). Without the flag the same call is refused,
    // the cell now being both a wall and taken by a feature.
    IGameObj* forced = map.CreateLandform(9, {6, 1}, RPForce);
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(map.GetCell(6, 1)->GetOccupant(eGameObjType::Landform), forced);
    EXPECT_EQ(world.populated, std::vector<int>{forced->GetId()});
    EXPECT_EQ(map.CreateLandform(9, {6, 1}, 0), nullptr);
}

// The returned content tells the outcome: a staircase or warp trap is not destroyed and its
// content comes back, while a destroyed item gives null.
TEST_F(PlacementTest, DestroyingKeepsStaircasesAndWarpTrapsAndChargesForWaresTaken) {
    Layout(kShop, {MakeRoom(eRoomType::Shop, 1, 1, 4, 3)});
    IItemImpl* stair = world.MakeContent(eItemCategory::Stair, 0);
    IItemImpl* warp = world.MakeContent(eItemCategory::Trap, eTrapType::Warp);
    IItemImpl* ware = world.MakeContent(eItemCategory::Food, 0, true, 300);
    TestObj* stairs = Item({2, 1}, stair);
    EXPECT_EQ(map.DestroyItemObject(*stairs), stair);
    EXPECT_EQ(map.GetCell(2, 1)->GetOccupant(eGameObjType::Item), stairs);
    EXPECT_EQ(map.DestroyItemObject(*Item({3, 1}, warp)), warp);

    // The player stands inside the shop. Destroying the ware priced 300 adds exactly that to the
    // debt, empties the cell and buries the object.
    map.SetPlayer(Actor({2, 2}));
    TestObj* taken = Item({3, 3}, ware);
    EXPECT_EQ(map.DestroyItemObject(*taken), nullptr);
    EXPECT_EQ(world.debt, 300);
    EXPECT_EQ(map.GetCell(3, 3)->GetOccupant(eGameObjType::Item), nullptr);
    EXPECT_TRUE(objects.GetGraveyard().Contains(taken));

    TestObj* fire = Landform({2, 3}, eLandformType::Fire);
    TestObj* bog = Landform({3, 2}, eLandformType::Bog);
    // Two routes lead to the end of a feature: the fire is told to remove itself and is not buried
    // by the map, while the bog goes straight to the graveyard.
    map.DestroyLandformObject(*fire);
    map.DestroyLandformObject(*bog);
    EXPECT_EQ(world.removedThemselves, std::vector<int>{fire->GetId()});
    EXPECT_TRUE(objects.GetGraveyard().Contains(bog));
    EXPECT_FALSE(objects.GetGraveyard().Contains(fire));
}

TEST_F(PlacementTest, GatheringFindsNeighboursAndTheActorsOfTheRoom) {
    TestObj* centre = Actor({2, 1});
    TestObj* east = Actor({3, 2});
    TestObj* far = Actor({7, 2});
    std::array<IGameObj*, 8> around{};
    // The result array is indexed by direction: from (2, 1) the actor at (3, 2) fills the
    // south-east entry. The actor on the centre cell is not counted, and a centre outside the grid
    // gives 0.
    EXPECT_EQ(map.CollectAround(around, {2, 1}, kActor), 1);
    EXPECT_EQ(around[eDirectionType::SouthEast], east);
    EXPECT_EQ(map.CollectAround(around, {2, 1}, kItem), 0);
    EXPECT_EQ(map.CollectAround(around, {20, 1}, kActor), 0);
    std::vector<IGameObj*> nearby;
    // The room covers 1..5 by 1, so grown by one it covers 0..6 by 0..2. That takes in (3, 2) but
    // not (7, 2), and the asking actor leaves itself out.
    EXPECT_EQ(map.CollectNearbyActors(nearby, *centre), 1) << "the room grown by one holds (3, 2)";
    EXPECT_EQ(nearby[0], east);
    EXPECT_EQ(map.CollectNearbyActors(nearby, *far), 0) << "a corridor cell looks at its neighbours";
}

// The arguments after the direction are the range, whether walls are ignored and whether features
// are passed. The returned cell is the one that ended the line, and hits holds the actors met.
TEST_F(PlacementTest, TraceLineStopsAtWallsActorsAndFeatures) {
    std::vector<IGameObj*> hits;
    // From (1, 2) east along the corridor and the floor: the right wall ends it.
    const CCell* end = map.TraceLine(hits, {1, 2}, eDirectionType::East, 10, false, false);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->GetX(), 8) << "the blocking wall cell";
    EXPECT_EQ(map.TraceLine(hits, {6, 2}, eDirectionType::North, 10, false, false)->GetY(), 1)
        << "the wall above stops the line";
    EXPECT_EQ(map.TraceLine(hits, {6, 2}, eDirectionType::North, 10, true, false)->GetY(), 0)
        << "ignoring walls the map edge ends it";
    // A range of 2 from column 1 ends at column 3, so the start cell is not counted.
    EXPECT_EQ(map.TraceLine(hits, {1, 2}, eDirectionType::East, 2, false, false)->GetX(), 3);

    TestObj* target = Actor({4, 2});
    TestObj* dead = Actor({2, 2});
    // A dead actor neither stops the line nor enters the hits: the line passes (2, 2) and ends at
    // the living target in column 4.
    world.dead.insert(dead->GetId());
    end = map.TraceLine(hits, {1, 2}, eDirectionType::East, 10, false, false);
    EXPECT_EQ(end->GetX(), 4);
    EXPECT_EQ(hits, std::vector<IGameObj*>{target});

    TestObj* feature = Landform({3, 2});
    world.features[feature->GetId()].letsItemsPass = false;
    EXPECT_EQ(map.TraceLine(hits, {1, 2}, eDirectionType::East, 10, false, false)->GetX(), 3);
    // The feature ends the line before the target, and the target found by the earlier call is
    // gone, so each trace starts with an empty list.
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(map.TraceLine(hits, {1, 2}, eDirectionType::East, 10, false, true)->GetX(), 4)
        << "lines pass the feature";

    TestObj* beyond = Actor({7, 2});
    // A range of -1 runs on through actors and also through the feature at (3, 2) that stopped the
    // line above. It lists the living actors in the order met and returns null in place of an end
    // cell.
    EXPECT_EQ(map.TraceLine(hits, {1, 2}, eDirectionType::East, -1, false, false), nullptr);
    EXPECT_EQ(hits, (std::vector<IGameObj*>{target, beyond}));
}

}  // namespace
