/*
 * Builds the small dungeon that the population tests run in and gives them helpers to fill and
 * inspect it. SetUp opens the scripts, creates the population and alteration objects, and then
 * calls SetUpFloor, where a test class can load a package from memory and lay out its cells. The
 * tests and the code under test work on the same map, objects, world and progress, so a helper
 * sees at once what a call has changed. A layout has to be in place before actors or items are put
 * on cells.
 */
#include "PopulationFixture.h"

#include <gtest/gtest.h>

#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/FloorText.h"
#include "script/EnumRegistration.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MapEnums.h"
#include "support/PackageFixture.h"

PopulationTest::PopulationTest()
    : objects(classes, textures),
      map({&random, &objects, &camera, &world, &world, &world, &world}),
      package(dungeonScripts, random) {
    // Needs the finished map, whose cell grid the objects are given, so it runs in the body.
    objects.Init(&map.GetCells());
    camera.SetViewSize(300, 300);
    // Far off the floor, so that nothing counts as in view unless a test moves the camera.
    camera.Reset(-10000, -10000);
}

void PopulationTest::SetUp() {
    ItemWorld::SetUp();
    // A skip in the base class leaves only the base's SetUp, so without this check the rest would
    // run on a world that is not ready.
    if (IsSkipped()) {
        return;
    }
    ASSERT_TRUE(dungeonScripts.Open());
    ASSERT_TRUE(dungeonScripts.OpenTableLibrary());
    // Before any package is loaded, since the chunks use names such as eItemCategory.Drug.
    RegisterDungeonLuaEnums(dungeonScripts.GetState());
    population = std::make_unique<CFloorPopulation>(Services());
    // Reads population at each call, so the function has to be dropped before population is
    // destroyed.
    world.owes = [this] { return population->GetShop().GetUnpaidTotal() > 0; };
    // Works on the shop that belongs to population, which therefore has to be created first.
    alterations = std::make_unique<CFloorAlterations>(Services(), population->GetShop());
    SetUpFloor();
}

void PopulationTest::TearDown() {
    // Reverse order of SetUp: first what uses the population's shop, then the population, and last
    // the objects, while the item world is still up.
    alterations.reset();
    world.owes = nullptr;
    population.reset();
    objects.Clear(false);
    objects.FlushGraveyard(nullptr);
    ItemWorld::TearDown();
}

ShopServices PopulationTest::Services() {
    return {&map, &package, &progress, &world, &world, GetDungeonItemManager()};
}

void PopulationTest::LoadPackage(const std::string& dungeon, const std::vector<std::string>& floors) {
    // The dungeon chunk comes first and the floors follow, so floor index 0 is the second chunk.
    std::vector<std::string> chunks{dungeon};
    chunks.insert(chunks.end(), floors.begin(), floors.end());
    // Kept in a member, so the bytes outlive this call.
    resourceBytes_ = PackDungeonChunks(chunks);
    ASSERT_TRUE(resource_.OpenFromMemory(resourceBytes_.data(),
                                         static_cast<std::uint32_t>(resourceBytes_.size()),
                                         Talos::FileArchiver::kGameArchiveKey));
    ASSERT_TRUE(package.Open("dungeon01.spk", &resource_));
    ASSERT_TRUE(package.LoadDungeonTables());
    LoadFloor(0);
}

void PopulationTest::LoadFloor(int index) {
    ASSERT_TRUE(package.LoadFloorScript(index));
    // Set after the script has loaded, to keep the world's index in step with the package.
    world.floorIndex = index;
}

void PopulationTest::Layout(std::string_view text, std::vector<CRoom> rooms) {
    std::optional<CCellGrid> grid = FloorFromText(text);
    ASSERT_TRUE(grid.has_value()) << text;
    map.AdoptFloor(std::move(*grid), std::move(rooms));
    // Set on each layout; a test that wants another type has to set it afterwards.
    map.SetFloorType(eFloorType::Normal);
}

IGameObj* PopulationTest::Actor(TaPoint cell, int category, int type) {
    IGameObj* actor = objects.CreateActor(1, category, type, 1, 0);
    map.PlaceObject(cell.x, cell.y, *actor);
    return actor;
}

IGameObj* PopulationTest::Floor(TaPoint cell, int category, int kind) {
    IItemImpl* item = GetDungeonItemManager()->CreateItem(category, kind);
    // ASSERT_NE cannot be used in a function that returns a value, so a failed creation is
    // recorded here and the helper goes on.
    EXPECT_NE(item, nullptr);
    return map.PlaceItem(cell, item, RPForce);
}

IGameObj* PopulationTest::PlacePlayer(TaPoint cell) {
    // The swap tests depend on type 40 as the player's first character.
    IGameObj* player = Actor(cell, eActorCategory::Player, 40);
    map.SetPlayer(player);
    return player;
}

std::vector<IGameObj*> PopulationTest::ActorsOf(int category) const {
    std::vector<IGameObj*> found;
    for (IGameObj* actor : objects.GetObjects(eGameObjType::Actor)) {
        // Actors taken off the map stay in the object list with the inactive flag, and they must
        // not be counted.
        if (world.CategoryOf(*actor) == category && (actor->GetFlags() & GameObjInactive) == 0) {
            found.push_back(actor);
        }
    }
    return found;
}

int PopulationTest::CountItems(int category) const {
    int count = 0;
    for (IGameObj* item : objects.GetObjects(eGameObjType::Item)) {
        const IItemImpl* content = world.ContentOf(*item);
        count += content != nullptr && content->Category() == category ? 1 : 0;
    }
    return count;
}

IItemImpl* PopulationTest::ItemAt(TaPoint cell) const {
    // A cell off the map, an empty cell and a cell without an item all give null, so callers need
    // a single check.
    const CCell* at = map.GetCell(cell.x, cell.y);
    const IGameObj* item = at == nullptr ? nullptr : at->GetOccupant(eGameObjType::Item);
    return item == nullptr ? nullptr : const_cast<IItemImpl*>(world.ContentOf(*item));
}

IGameObj* PopulationTest::ActorAt(TaPoint cell) const {
    const CCell* at = map.GetCell(cell.x, cell.y);
    return at == nullptr ? nullptr : at->GetOccupant(eGameObjType::Actor);
}

std::string DungeonChunk(const std::string& tables, const std::string& descFields) {
    return "DungeonDesc = { " + descFields + " }\n" + tables;
}

std::string FloorFields(const std::string& fields) {
    // Callers pass fields without a trailing comma. The player point is {-1, -1} here, no cell of
    // the map, so these tests place the player themselves.
    return "FloorDesc = { map_size = { 16, 10 }, player_point = { -1, -1 }, " + fields + " }";
}

// The first room has no exit. The second opens at {8, 7} onto the corridor from x 3 to 7.
const char* const kTwoRoomFloor =
    "%%%%%%%%%%%%%%%%\n"
    "%              %\n"
    "% ...          %\n"
    "% ...          %\n"
    "%              %\n"
    "%        ..... %\n"
    "%        ..... %\n"
    "%  #####+..... %\n"
    "%        ..... %\n"
    "%%%%%%%%%%%%%%%%\n";

std::vector<CRoom> TwoRooms(eRoomType::Value first, eRoomType::Value second) {
    // Inclusive corners that match the text of kTwoRoomFloor; the two have to be changed together.
    return {MakeRoom(first, 2, 2, 4, 3), MakeRoom(second, 9, 5, 13, 8)};
}

std::string GreenTeaShopChunk() {
    return DungeonChunk(
        "ShopTable = { { item_count = {}, items = { { eItemCategory.Drug, eDrugType.GreenTea, 5 } } } }\n",
        "shop_rate_table = { { 0, 1, { 1, 0 } } }");
}
