// Filling a new floor: the player and the party, the first enemies, reinforcements and the curse roll.
#include <gtest/gtest.h>

#include "PopulationFixture.h"
#include "item/equipment/Equipment.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "persist/GameData.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

// SetUpFloor is not overridden, so a test that needs a floor has to call LoadFloors or
// LoadOneFloor before it uses the package or the map.
class FloorPopulationTest : public PopulationTest {
protected:
    // The floors of the fields, then the layout.
    void LoadFloors(const std::vector<std::string>& floorFields, const std::string& tables = "") {
        std::vector<std::string> floors;
        for (const std::string& fields : floorFields) {
            // Unlike FloorFields, this gives a fixed player point, {3, 3}, inside the first room.
            // Empty fields leave a trailing comma, which a Lua table accepts.
            floors.push_back("FloorDesc = { map_size = { 16, 10 }, player_point = { 3, 3 }, " + fields +
                             " }");
        }
        // Ends with floor 0 loaded; a test with several floors has to switch by LoadFloor.
        LoadPackage(DungeonChunk(tables), floors);
        SetUpLayout();
    }
    void LoadOneFloor(const std::string& fields, const std::string& tables = "") {
        LoadFloors({fields}, tables);
    }
    // A separate step, so that a test can restore the cells between cases without packing the
    // scripts again. The rectangles repeat the drawn rooms and have to be changed together with
    // the text.
    void SetUpLayout() {
        Layout(
            "%%%%%%%%%%%%%%%%\n"
            "%              %\n"
            "% .....        %\n"
            "% .....+#####  %\n"
            "% .....     #  %\n"
            "% .....     #  %\n"
            "%          +#  %\n"
            "%        ..... %\n"
            "%        ..... %\n"
            "%%%%%%%%%%%%%%%%\n",
            {MakeRoom(eRoomType::Normal, 2, 2, 6, 5), MakeRoom(eRoomType::Normal, 9, 7, 13, 8)});
    }
};

}  // namespace

TEST_F(FloorPopulationTest, TheFirstFloorCreatesThePlayerAndThePartnersUnlessTheRouteIsSolo) {
    LoadOneFloor("");
    struct Case {
        bool solo;
        int floorType;
        std::size_t partnersOnMap;
    };
    // Solo leaves both the map and the party without partners. On the stronghold floor the party
    // still has its two members, but none is active on the map.
    for (const Case& c : {Case{false, eFloorType::Normal, 2}, Case{true, eFloorType::Normal, 0},
                          Case{false, eFloorType::Stronghold, 0}}) {
        SCOPED_TRACE(testing::Message() << "solo " << c.solo << ", floor type " << c.floorType);
        objects.Clear(false);
        objects.FlushGraveyard(nullptr);
        // The missing player is what makes the call take the first-floor path, so the map's own
        // pointer and party list are emptied along with the objects.
        map.SetPlayer(nullptr);
        map.MutableParty().clear();
        SetUpLayout();
        // Has to follow SetUpLayout, because Layout sets the type back to Normal.
        map.SetFloorType(c.floorType);
        world.solo = c.solo;
        progress.partyTypes = {3, 5};
        // The result tells the two paths apart: false when the player was created, true when an
        // existing one was moved, as in the next test.
        EXPECT_FALSE(population->PlacePlayerAndParty()) << "it created the player";
        ASSERT_NE(map.GetPlayer(), nullptr);
        EXPECT_EQ(map.GetPlayer()->GetCellPosition(), (TaPoint{3, 3}));
        // ActorsOf skips inactive objects, which is why this count and the party size below can
        // differ.
        EXPECT_EQ(ActorsOf(eActorCategory::Friend).size(), c.partnersOnMap);
        EXPECT_EQ(map.GetParty().size(), c.solo ? 0u : 2u);
    }
}

TEST_F(FloorPopulationTest, ALaterFloorPlacesThePlayerAndTakesAFallenPartnerOffTheMap) {
    LoadOneFloor("");
    IGameObj* player = PlacePlayer({10, 8});
    IGameObj* standing = Actor({11, 8}, eActorCategory::Friend, 3);
    IGameObj* fallen = Actor({12, 8}, eActorCategory::Friend, 5);
    map.AddPartyMember(standing);
    map.AddPartyMember(fallen);
    // Zero hit points are what mark the partner as fallen. It is set inactive rather than deleted,
    // so the pointer can still be read at the end.
    world.hitPoints[fallen->GetId()] = 0;
    EXPECT_TRUE(population->PlacePlayerAndParty());
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{3, 3}));
    EXPECT_GE(map.GetRoomIndex(standing->GetCellPosition().x, standing->GetCellPosition().y), 0);
    EXPECT_NE(fallen->GetFlags() & GameObjInactive, 0u);
}

TEST_F(FloorPopulationTest, FirstEnemiesAreCutToTheFreeSlotsAndDozeByTheirRate) {
    struct Case {
        int initial;
        int maximum;
        int already;
        std::size_t expected;
    };
    // The expected number is the smaller of the initial count and the free slots. With 5 wanted, a
    // maximum of 4 and 2 already there, 2 slots are left and 2 come; with 2 of 2 there, none
    // comes.
    const std::vector<Case> cases{{3, 8, 0, 3}, {5, 4, 2, 2}, {3, 2, 2, 0}};
    std::vector<std::string> floors;
    for (const Case& c : cases) {
        floors.push_back("init_enemy_count = " + std::to_string(c.initial) + ", max_enemy_count = " +
                         std::to_string(c.maximum) + ", enemies = { { 12, 1, 3, -1, -1, 0, 5, 0 } }");
    }
    LoadFloors(floors);
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(testing::Message() << c.initial << " of at most " << c.maximum);
        objects.Clear(false);
        objects.FlushGraveyard(nullptr);
        SetUpLayout();
        // Each case is a floor script of its own in one package, so the case number is the floor
        // index.
        LoadFloor(static_cast<int>(n));
        for (int i = 0; i < c.already; ++i) {
            Actor({9 + i, 7}, eActorCategory::Enemy, 12);
        }
        // At 100 each newcomer dozes, so a single one awake is a failure.
        world.dozingRate = 100;
        population->PlaceNpcsAndEnemies();
        const std::vector<IGameObj*> enemies = ActorsOf(eActorCategory::Enemy);
        ASSERT_EQ(enemies.size(), c.expected + c.already);
        // Starts behind the enemies placed by hand, which did not go through the doze roll. This
        // counts on ActorsOf listing actors in the order they were made.
        for (std::size_t i = c.already; i < enemies.size(); ++i) {
            EXPECT_TRUE(world.HasCondition(*enemies[i], eConditionType::Dozing));
        }
    }
}

TEST_F(FloorPopulationTest, AnEradicatedTypeNeverSpawnsNotEvenHiddenInAnItem) {
    // The rate of 100 makes the disguise certain, and the only entry in the drop table is a food
    // to hide in. The drop tables are not built by the loading helpers, so the test does it before
    // spawning.
    LoadOneFloor("mimic_rate = 100", "ItemDropTable = { { eItemCategory.Food, eFoodType.Waffle, 5 } }");
    package.BuildFloorDropTables(SpawnItems);
    world.eradicated = CFloorPopulation::kDisguisingEnemy;
    EXPECT_EQ(population->SpawnEnemy(CFloorPopulation::kDisguisingEnemy, 1, 1, {-1, -1}), nullptr);
    // No type is eradicated any more. The same enemy can now be spawned, which shows that the null
    // above came from the eradication and not from a missing item or cell.
    world.eradicated = -1;
    IGameObj* disguised = population->SpawnEnemy(CFloorPopulation::kDisguisingEnemy, 2, 7, {-1, -1});
    ASSERT_NE(disguised, nullptr);
    ASSERT_EQ(disguised->GetObjType(), static_cast<int>(eGameObjType::Item)) << "hidden in a food";
    EXPECT_EQ(world.ContentOf(*disguised)->HiddenEnemyType(), 2)
        << "the entry's rank, in the hidden-type slot";
    EXPECT_EQ(world.ContentOf(*disguised)->HiddenEnemyLevel(), 7);
    // The item stands in for the enemy: no actor is made beside it.
    EXPECT_TRUE(ActorsOf(eActorCategory::Enemy).empty());
}

TEST_F(FloorPopulationTest, ReinforcementsComeEveryIntervalAndNeverInView) {
    // The maximum of 9 is well above the arrivals of this test, so the limit cannot hide one.
    LoadOneFloor("max_enemy_count = 9, enemy_pop_interval = 5, enemies = { { 12, 1, 3, -1, -1, 0, 5, 0 } }");
    PlacePlayer({3, 3});
    std::vector<int> arrivals;
    for (int turn = 0; turn < 15; ++turn) {
        const std::size_t before = ActorsOf(eActorCategory::Enemy).size();
        population->SpawnReinforcements(turn);
        if (ActorsOf(eActorCategory::Enemy).size() > before) {
            arrivals.push_back(turn);
        }
    }
    // Turns count from 0 and an enemy arrives when turn + 1 is a multiple of 5: 4, 9 and 14. Turn
    // 19 below is the next such turn.
    EXPECT_EQ(arrivals, (std::vector<int>{4, 9, 14}));

    // With the whole floor on screen the newcomer is taken away the same turn.
    camera.SetViewSize(30000, 30000);
    // The fixture keeps the camera far off the map; this brings all cells into view. The newcomer
    // is made first and then removed, so the count is unchanged but one object lies in the
    // graveyard.
    camera.Reset(0, 0);
    const std::size_t before = ActorsOf(eActorCategory::Enemy).size();
    population->SpawnReinforcements(19);
    EXPECT_EQ(ActorsOf(eActorCategory::Enemy).size(), before);
    EXPECT_EQ(objects.GetGraveyard().Count(), 1);
}

TEST_F(FloorPopulationTest, TheCurseRollMeetsTheFloorsItemsButNotItsPowers) {
    LoadOneFloor(
        "",
        "DropRangeTable = { items = { { { 1, 0 }, { 6, 6 } } }, power = { { { 1, 0 }, { 6, 6 } } } }\n"
        "ItemDropTable = { { eItemCategory.Weapon, 1, 5, { 4, 4 } } }\n"
        "PowerTable = { { eItemCategory.Power, 0, 5 } }\n");
    // At 100 every item that meets the roll is cursed, so an uncursed power shows that powers are
    // left out of it.
    curseRate = 100;
    // Items and powers come from separate drop ranges and need a call each. Both ranges are fixed
    // at 6, which makes the counts exact.
    population->PlaceFloorItems(SpawnItems, CFloorPopulation::kOutsideSpecialRooms);
    population->PlaceFloorItems(SpawnPower, CFloorPopulation::kOutsideSpecialRooms);
    EXPECT_EQ(CountItems(eItemCategory::Weapon), 6);
    EXPECT_EQ(CountItems(eItemCategory::Power), 6);
    for (IGameObj* item : objects.GetObjects(eGameObjType::Item)) {
        const IItemImpl* content = world.ContentOf(*item);
        EXPECT_EQ((content->Flags() & ItemFlag::Cursed) != 0, content->Category() == eItemCategory::Weapon);
    }
}

TEST_F(FloorPopulationTest, WeightedEntriesWithATotalOfZeroFallBackToADrawOverTheCount) {
    CountingRandom draws{3};
    // An empty list has no index to give, so the answer is -1 and callers have to check for it.
    EXPECT_EQ(PickWeightedEntry4({}, draws), -1);
    // The last field is the weight. With all three at 0 the draw is made over the three positions,
    // and fifty draws give each of them ample chance to turn up.
    const std::vector<MonsterHouseEnemy> unweighted{{1, 1, 1, 0}, {2, 1, 1, 0}, {3, 1, 1, 0}};
    std::set<int> picked;
    for (int i = 0; i < 50; ++i) {
        picked.insert(PickWeightedEntry4(unweighted, draws));
    }
    EXPECT_EQ(picked, (std::set<int>{0, 1, 2}));
    // As soon as the total is above zero, here 7, the weights count again and the entry with
    // weight 0 cannot be picked.
    EXPECT_EQ(PickWeightedEntry4({{1, 1, 1, 0}, {2, 1, 1, 7}}, draws), 1);
}
