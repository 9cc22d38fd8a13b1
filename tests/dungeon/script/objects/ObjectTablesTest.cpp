// The GameObj, Actor and Item script tables as floor scripts call them: real actors and floor items
// of the test database on a small floor, each table driven through Lua chunks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "actor/ExperienceTable.h"
#include "dungeon/script/objects/GameObjCommand.h"
#include "dungeon/script/objects/ItemSupply.h"
#include "item/equipment/Equipment.h"
#include "item/equipment/OtherItems.h"
#include "item/model/DungeonItemManager.h"
#include "map/Room.h"
#include "script/EnumRegistration.h"
#include "script/ScriptManager.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BattleFixtures.h"

namespace {

// Drives the script tables from the outside: a test runs Lua chunks against a small floor, then
// checks the result on the C++ objects or by reading it back through Lua. Scripts know objects by
// number, so the fixture publishes ids as Lua globals, and a laid item joins the player and the
// enemy under a name the test picks. The parameterized suite reuses the same floor for calls that
// must fail quietly, one expression per case. Most tests lean on limits, feeding values beyond a
// range and pinning where they end up. The last test leaves the fixture and calls the orb drawing
// directly with a scripted random source.
class ObjectTables : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it must be asked for
        // here, or the rest would run without the floor's prerequisites.
        if (IsSkipped()) {
            return;
        }
        // The drawing is 6 by 4 cells with walls around; the room starts at (1,1) and is 4 wide
        // and 2 high, so cells x 1 to 4 and y 1 to 2 can hold the objects the tests place.
        Layout("%%%%%%\n%....%\n%....%\n%%%%%%\n", {MakeRoom(eRoomType::Normal, 1, 1, 4, 2)});
        player = Place(0, eActorCategory::Player, {1, 1});
        enemy = Place(3, eActorCategory::Enemy, {3, 1});
        // The command is added before the state is opened, while the enums and the globals need
        // the opened state and therefore follow it.
        scripts.AddCommand(std::make_unique<GameObjCommand>(*objects));
        ASSERT_TRUE(scripts.Open());
        ASSERT_TRUE(scripts.OpenTableLibrary());
        RegisterDungeonLuaEnums(scripts.GetState());
        Define("player", player);
        Define("enemy", enemy);
    }

    // The global holds the id as a plain number, never a pointer, so a chunk such as "enemy = 12"
    // is all a script learns of the object.
    void Define(const std::string& name, const IGameObj* object) {
        Run(name + " = " + std::to_string(object->GetId()));
    }
    // The assertion leaves only this function, so a failing chunk is reported with its text and
    // the calling test goes on.
    void Run(const std::string& code) { ASSERT_TRUE(scripts.RunChunk(code)) << code; }
    // The value of a Lua expression as tostring shows it.
    std::string Eval(const std::string& expression) {
        // A chunk that fails to run gives the text "error", which then shows up as a mismatch in
        // the caller's comparison.
        if (!scripts.RunChunk("result = tostring(" + expression + ")")) {
            return "error";
        }
        lua_State* L = scripts.GetState();
        lua_getglobal(L, "result");
        // The text is copied before the pop, since the pointer belongs to Lua's own string.
        std::string text = lua_tostring(L, -1);
        lua_pop(L, 1);
        return text;
    }
    // A floor item of the kind on the cell, known to the scripts by the name.
    IItemImpl& Lay(const std::string& name, int category, int kind, TaPoint cell) {
        // The caller gets the item itself for checks in C++, while the script name stands for the
        // id of the floor object that carries it.
        IItemImpl& item = ItemWorld::Make(category, kind);
        IGameObj* object = map->PlaceItem(cell, &item, 0);
        EXPECT_NE(object, nullptr);
        Define(name, object);
        return item;
    }

    CActor* player = nullptr;
    CActor* enemy = nullptr;
    ScriptManager scripts;
};

TEST_F(ObjectTables, GameObjPlacesTintsAndAnimatesAnyObject) {
    Run("GameObj.set_alpha(enemy, 0.5) GameObj.set_color(enemy, 10, 20, 30)"
        "GameObj.set_center(enemy, 0.25, 0.75) GameObj.set_scaling(enemy, 2, 3)"
        "GameObj.set_rotation(enemy, 90) GameObj.set_visibility(enemy, false)");
    // 0.5 * 255 is 127.5 and is kept as 128, so reading it back gives 128 / 255 rather than the
    // 0.5 that was set.
    EXPECT_EQ(enemy->GetAlpha(), 128);
    EXPECT_EQ(Eval("GameObj.get_alpha(enemy) == 128 / 255"), "true");
    const auto tint = enemy->GetTint();  // blue, green, red
    EXPECT_EQ(tint[0], 10);
    // The second and third arguments change places on the way in: 20 lands at index 2 and 30 at
    // index 1.
    EXPECT_EQ(tint[2], 20);
    EXPECT_EQ(tint[1], 30);
    // Quarters are exact in binary, so the numbers print without rounding digits.
    EXPECT_EQ(Eval("GameObj.get_center(enemy).cx .. ',' .. GameObj.get_center(enemy).cy"), "0.25,0.75");
    // Weighting sx by ten tells the two factors apart: 2 * 10 + 3 is 23, while swapped factors
    // would give 32.
    EXPECT_EQ(Eval("GameObj.get_scaling(enemy).sx * 10 + GameObj.get_scaling(enemy).sy"), "23");
    EXPECT_EQ(Eval("GameObj.get_rotation(enemy)"), "90");  // stored as given, no unit change
    EXPECT_EQ(Eval("GameObj.get_visibility(enemy)"), "false");
    EXPECT_EQ(Eval("GameObj.get_points(enemy).x .. ',' .. GameObj.get_points(enemy).y"), "3,1");
    EXPECT_EQ(Eval("GameObj.get_gameobj_type(player)"), "0");
    EXPECT_EQ(Eval("GameObj.get_name(player)"), player->GetName());

    // The second set_anim pushes 2 back to the previous animation and makes 5 the current one; 7
    // only waits as the next. Joined as text this reads "257".
    Run("GameObj.set_anim(enemy, 2) GameObj.set_anim(enemy, 5) GameObj.set_next_anim(enemy, 7)");
    EXPECT_EQ(Eval("GameObj.get_prev_anim(enemy) .. GameObj.get_anim(enemy) .. GameObj.get_next_anim(enemy)"),
              "257");

    Run("GameObj.set_alpha(enemy, 7)");  // held to 0 .. 1
    EXPECT_EQ(enemy->GetAlpha(), 255);
}

struct Case {
    const char* expression;
    const char* expected;
};

// The fixture brings the floor and the interface brings the parameter; each case runs as a test of
// its own, with a new floor and a new Lua state.
class ObjectTableAnswers : public ObjectTables, public ::testing::WithParamInterface<Case> {};

// Ids of no object, or of no object of the kind a function needs, and arguments out of range
// answer nil, false, −1 or nothing; numbers that are no numbers read 0.
TEST_P(ObjectTableAnswers, FailQuietly) {
    // The item must lie there before the expression runs, as several cases use the global "food"
    // as an id that is valid but belongs to no actor.
    Lay("food", eItemCategory::Food, 0, {2, 2});
    EXPECT_EQ(Eval(GetParam().expression), GetParam().expected) << GetParam().expression;
}

// The extra parentheses around the set_alpha call cut its results to exactly one value: a call
// that returns nothing would otherwise leave tostring without an argument and raise an error,
// whereas in parentheses it reads nil. The player wears nothing at this point, hence the weapon
// type of -1.
INSTANTIATE_TEST_SUITE_P(
    Table, ObjectTableAnswers,
    ::testing::Values(
        Case{"GameObj.get_name(123456)", "nil"}, Case{"GameObj.get_points(-1)", "nil"},
        Case{"GameObj.get_alpha(-7)", "nil"}, Case{"(GameObj.set_alpha(123456, 1))", "nil"},
        Case{"Actor.get_actor_type(123456)", "nil"}, Case{"Actor.get_actor_type(food)", "nil"},
        Case{"Actor.get_hitpoint(food)", "nil"}, Case{"Actor.is_alive(food)", "false"},
        Case{"Actor.is_dash(123456)", "false"}, Case{"Actor.get_weapon_type(player)", "-1"},
        Case{"Actor.get_shield_revision(food)", "-1"}, Case{"Actor.is_condition(player, 44)", "false"},
        Case{"Actor.is_condition(player, -1)", "false"},
        Case{"type(Actor.get_visible_shadow(player))", "number"},
        Case{"Item.get_item_category(player)", "nil"}, Case{"Item.get_item_type(food)", "0"},
        Case{"Item.get_item_category(food)", "3"}, Case{"Item.get_name_from(eItemCategory.Weapon, 0)", "nil"},
        Case{"Item.get_name_from(eItemCategory.Food, 9999)", "nil"}, Case{"Item.get_name_from(99, 0)", "nil"},
        Case{"type(Item.get_name_from(eItemCategory.Food, 0))", "string"},
        Case{"type(Item.get_name_from(eItemCategory.Stair, 0))", "string"}));

TEST_F(ObjectTables, ActorStatusValuesAreHeldToTheirRanges) {
    // Only the maximum has a floor of 1; the hit points themselves stand at 0 afterwards.
    Run("Actor.set_max_hitpoint(enemy, 0)");
    EXPECT_EQ(enemy->GetStatus().baseMaxHitPoints, 1);
    EXPECT_EQ(enemy->GetStatus().hitPoints, 0);

    Run("Actor.set_max_hitpoint(enemy, 90000) Actor.set_hitpoint(enemy, 0/0)");  // NaN reads 0
    EXPECT_EQ(enemy->GetStatus().baseMaxHitPoints, 65535);
    EXPECT_EQ(enemy->GetStatus().hitPoints, 0);
    Run("Actor.set_hitpoint(enemy, 1/0)");  // an infinity reads 0 too
    EXPECT_EQ(enemy->GetStatus().hitPoints, 0);
    // The effective maximum may differ from the base value set above, so the expected number is
    // worked out from it instead of being written as 40.
    Run("Actor.set_hitpoint(enemy, 40)");
    EXPECT_EQ(Eval("Actor.get_hitpoint(enemy)"),
              std::to_string(std::min<int>(40, enemy->GetStatus().maxHitPoints)));

    Run("Actor.set_attack(enemy, -5) Actor.set_defense(enemy, -5) Actor.set_speed(enemy, 9)");
    // The two answers are joined as text: attack is held to 1 and defense to 0, which reads "10"
    // and is not the number ten.
    EXPECT_EQ(Eval("Actor.get_attack(enemy) .. Actor.get_defense(enemy)"), "10");
    EXPECT_EQ(enemy->GetStatus().baseSpeed, 5);
    Run("Actor.set_power(enemy, 40)");
    EXPECT_EQ(enemy->GetStatus().baseMaxPower, 15);

    CActor* partner = Place(0, eActorCategory::Friend, {2, 1});
    Define("partner", partner);
    // The level is held to 1 through 99, and the experience follows the level actually reached,
    // not the one asked for.
    Run("Actor.set_actor_level(partner, 150)");
    EXPECT_EQ(partner->GetStatus().level, 99);
    EXPECT_EQ(partner->GetStatus().experience, 2660000U);
    Run("Actor.set_actor_level(partner, 0)");
    EXPECT_EQ(partner->GetStatus().level, 1);
    EXPECT_EQ(partner->GetStatus().experience, 0U);

    // A texture that is refused leaves the old one in place, so the value from before the call is
    // what must still be there.
    const int texture = enemy->GetStatus().texture;
    Run("Actor.change_texture(enemy, 232)");
    EXPECT_EQ(enemy->GetStatus().texture, texture);
    Run("Actor.change_texture(enemy, 12)");
    EXPECT_EQ(enemy->GetStatus().texture, 12);
}

// The player's level goes through its controller as well: the experience the level begins at, and
// base hit points that grow by 3 to 8 for each level gained and shrink as much for each lost, never
// below 1.
TEST_F(ObjectTables, ThePlayersLevelBringsItsExperienceAndHitPoints) {
    const int before = player->GetStatus().baseMaxHitPoints;
    Run("Actor.set_actor_level(player, 150)");
    EXPECT_EQ(player->GetStatus().level, 99);
    // The table is indexed from level 1 at place 0, so level 99 reads place 98.
    EXPECT_EQ(player->GetStatus().experience, kLevelExperience[98]);
    // Going from level 1 to 99 gains 98 levels, so the growth lies between 3 * 98 = 294 and 8 * 98
    // = 784.
    EXPECT_GE(player->GetStatus().baseMaxHitPoints, before + 3 * 98);
    EXPECT_LE(player->GetStatus().baseMaxHitPoints, before + 8 * 98);
    EXPECT_EQ(player->GetStatus().hitPoints, player->GetStatus().maxHitPoints) << "the growth heals";
    Run("Actor.set_actor_level(player, 0)");
    EXPECT_EQ(player->GetStatus().level, 1);
    EXPECT_EQ(player->GetStatus().experience, 0U);
    // The way down is checked by its limits alone, as the test does not fix how much each level
    // takes away.
    EXPECT_GE(player->GetStatus().baseMaxHitPoints, 1);
    EXPECT_LE(player->GetStatus().hitPoints, player->GetStatus().maxHitPoints);
}

TEST_F(ObjectTables, ActorRaceFacingAndConditions) {
    // Cleared first, so that bits from the database do not mix with those set here.
    enemy->GetStatus().race = 0;
    // Bit numbers wrap at 32: 33 becomes 1 and -1 becomes 31, giving 0x2 + 0x80000000. Clearing
    // bit 1 therefore also makes the question for 33 answer false.
    Run("Actor.set_actor_race(enemy, 33) Actor.set_actor_race(enemy, -1)");  // bits 1 and 31
    EXPECT_EQ(enemy->GetStatus().race, 0x80000002U);
    Run("Actor.clear_actor_race(enemy, 1)");
    EXPECT_EQ(Eval("tostring(Actor.is_actor_race(enemy, 33)) .. tostring(Actor.is_actor_race(enemy, 31))"),
              "falsetrue");

    // Direction 8 is refused and not wrapped to 0, so the earlier 2 stays.
    Run("Actor.set_direction(enemy, 2) Actor.set_direction(enemy, 8)");
    EXPECT_EQ(Eval("Actor.get_direction(enemy)"), "2");

    Run("Actor.set_condition(enemy, eConditionType.Confusion) Actor.set_condition(enemy, 44)");
    EXPECT_EQ(Eval("Actor.is_condition(enemy, eConditionType.Confusion)"), "true");
    Run("Actor.remove_condition(enemy, eConditionType.Confusion)");
    EXPECT_FALSE(enemy->HasCondition(eConditionType::Confusion));
}

TEST_F(ObjectTables, SuppliedItemsAreCursedOnlyWhenTheCountAsksForIt) {
    // The supplies stand in the bag in the order of the calls, which is what the indices below
    // rely on. A percentage of 100 leaves nothing to chance.
    Run("Actor.supply_item(player, eItemCategory.Weapon, 0, 0, 0, 0, 100)"
        "Actor.supply_item(player, eItemCategory.Weapon, 0, 0, 0, 0)"
        "Actor.supply_item(player, eItemCategory.Food, 0, 100)"
        "Actor.supply_item(player, eItemCategory.Food, 0, 100, 0)");
    const auto& items = player->Inventory().Items();
    ASSERT_EQ(items.size(), 4U);
    EXPECT_TRUE(items[0]->HasFlag(ItemFlag::Cursed)) << "seven arguments, 100 %";
    EXPECT_FALSE(items[1]->HasFlag(ItemFlag::Cursed)) << "six arguments";
    EXPECT_FALSE(items[2]->HasFlag(ItemFlag::Cursed)) << "a food with four arguments";
    EXPECT_TRUE(items[3]->HasFlag(ItemFlag::Cursed)) << "a food with five: the fourth is the percentage";
}

TEST_F(ObjectTables, SuppliedWeaponsRankUpToTheLastStageAndTakeLevelAndCorrection) {
    // Rank, level and correction are all asked for beyond their limits, and each stops at its own:
    // the last stage, 100, and the weapon's maximum correction.
    Run("Actor.supply_item(player, eItemCategory.Weapon, 0, 99, 250, 999)");
    // Casting to a reference throws when the item is no equipment, and at() throws on an empty
    // bag, so neither case goes on with a bad pointer.
    auto& weapon = dynamic_cast<CEquipmentImpl&>(*player->Inventory().Items().at(0));
    EXPECT_TRUE(weapon.IsAtLastRank());
    EXPECT_EQ(weapon.Level(), 100);
    EXPECT_EQ(weapon.Correction(), weapon.GetMaxCorrection());

    // The weapon getters answer for the worn weapon, so it has to be put on before they are asked;
    // the revision they give is its level.
    player->EquipWeapon(&weapon, true);
    EXPECT_EQ(Eval("Actor.get_weapon_type(player) .. ',' .. Actor.get_weapon_revision(player)"), "0,100");
    EXPECT_EQ(Eval("Actor.get_weapon_rank(player)"), std::to_string(weapon.Rank()));
}

TEST_F(ObjectTables, PartnersTakeOnlyAnAmuletWhichTheyPutOnAtOnce) {
    CActor* partner = Place(0, eActorCategory::Friend, {2, 1});
    Define("partner", partner);
    Run("Actor.supply_item(partner, eItemCategory.Food, 0)"
        "Actor.supply_item(partner, eItemCategory.Amulet, 0)"
        "Actor.supply_item(partner, eItemCategory.Amulet, 1)");
    // Three supplies leave one item: the food is turned down and the two amulets do not pile up.
    ASSERT_EQ(partner->Inventory().Items().size(), 1U);
    EXPECT_EQ(partner->Amulet(), partner->Inventory().Items()[0]);
}

TEST_F(ObjectTables, AFullBagTakesNothing) {
    // The fourth argument decides the frozen flag, so only this first food gets it.
    Run("Actor.add_item(player, eItemCategory.Food, 0, true)");
    // Counting from 1 adds 19 foods to the one above, which fills the bag to 20.
    for (int i = 1; i < 20; ++i) {
        Run("Actor.add_item(player, eItemCategory.Food, 0, false)");
    }
    EXPECT_TRUE(player->Inventory().Items()[0]->HasFlag(ItemFlag::Frozen));
    EXPECT_FALSE(player->Inventory().Items()[1]->HasFlag(ItemFlag::Frozen));
    // Both ways of handing out an item meet the full bag; the drug count of 0 shows that neither
    // pushed another item out.
    Run("Actor.add_item(player, eItemCategory.Drug, 0) Actor.supply_item(player, eItemCategory.Drug, 0)");
    EXPECT_EQ(Eval("Actor.get_num_items(player) .. ',' .. Actor.get_num_items(player, eItemCategory.Drug)"),
              "20,0");
    // A kind of -1 matches here although the foods are of kind 0, so it asks for the category
    // alone.
    EXPECT_EQ(Eval("Actor.has_item(player, eItemCategory.Food, -1)"), "true");
}

TEST_F(ObjectTables, RemovingAWornItemTakesItOffFirst) {
    Run("Actor.supply_item(player, eItemCategory.Weapon, 0) Actor.add_item(player, eItemCategory.Food, 0)");
    IItemImpl* weapon = player->Inventory().Items().at(0);
    player->EquipWeapon(weapon, true);
    // Removal must also clear the player's weapon slot, which would otherwise still point to the
    // removed item. The local pointer is not used after this.
    Run("Actor.remove_item(player, eItemCategory.Weapon, 0)");
    EXPECT_EQ(player->Weapon(), nullptr);
    EXPECT_EQ(player->Inventory().Items().size(), 1U);

    Run("Actor.supply_item(player, eItemCategory.Shield, 0)");
    // The shield is at index 1 because the food kept its place in the bag and moved to index 0.
    player->EquipShield(player->Inventory().Items().at(1), true);
    Run("Actor.clear_items(player)");
    EXPECT_EQ(player->Shield(), nullptr);
    EXPECT_EQ(Eval("Actor.get_num_items(player)"), "0");
}

// A reference kept after its item was deleted (or one that never named an item) must not reach
// freed memory or another item.
TEST_F(ObjectTables, ItemFlagsReachOnlyLiveItems) {
    // The bag holds two items, so asking for index 5 gives a null reference, while "kept" refers
    // to the food.
    Run("Actor.add_item(player, eItemCategory.Food, 0) Actor.add_item(player, eItemCategory.Drug, 0)"
        "kept = Actor.get_item(player, 0) outside = Actor.get_item(player, 5)"
        "Item.set_item_flags(kept, 0xff)");
    IItemImpl* food = player->Inventory().Items().at(0);
    // 0x0e is 2 + 4 + 8: of the eight bits passed in, the test requires these three to be set.
    EXPECT_EQ(food->Flags() & 0x0e, 0x0e) << "cursed, protected and frozen set";
    EXPECT_FALSE(food->HasFlag(ItemFlag::ForSale)) << "no other bit";
    // This spelling of a null pointer comes from the C library's pointer formatting.
    EXPECT_EQ(Eval("outside"), "userdata: (nil)");

    // Value 2 is the cursed bit. It is sent through a reference to a removed item, a null
    // reference, nil and an actor's id; none may raise a Lua error, since Run requires the chunk
    // to succeed.
    Run("Actor.remove_item(player, eItemCategory.Food, 0)"
        "Item.set_item_flags(kept, 2) Item.set_item_flags(outside, 2) Item.set_item_flags(nil, 2)"
        "Item.set_item_flags(player, 2)");
    // The drug has moved up to index 0, the place the food had, so a reference resolved by
    // position would have cursed it.
    EXPECT_FALSE(player->Inventory().Items().at(0)->HasFlag(ItemFlag::Cursed));
}

TEST_F(ObjectTables, UseCountsAreHeldToWhatTheItemKeeps) {
    IItemImpl& money = Lay("money", eItemCategory::Other, 1, {2, 2});
    // 5e9 does not fit in 32 bits, so the limit has to apply before any narrowing: wrapped first,
    // it would become 705032704 and pass below the limit unnoticed.
    Run("Item.set_use_count(money, 5e9)");
    EXPECT_EQ(dynamic_cast<Money&>(money).Amount(), 999999999);
    Run("Item.set_use_count(money, -5)");
    EXPECT_EQ(dynamic_cast<Money&>(money).Amount(), 0);

    IItemImpl& trap = Lay("trap", eItemCategory::Trap, 0, {4, 2});
    // The second call names an item that is no trap and must pass without an error.
    Run("Item.set_trap_detect(trap, true) Item.set_trap_detect(money, true)");
    EXPECT_FALSE(trap.IsUndiscoveredTrap());
}

// The first floor of dungeon 1 hands out its starting kit through the tables (the Dungeon table
// stands in for the run here: it names the player and lays the purse).
TEST_F(ObjectTables, TheFirstDungeonsStartingKitComesThroughTheTables) {
    const char* dataDir = std::getenv("FESTA_DATA_DIR");
    // Checked before the path is built, as a std::string must not be made from a null pointer.
    ASSERT_NE(dataDir, nullptr);
    std::ifstream file(std::string(dataDir) + "/resource05/dungeon01.spk/00_dungeon.lua");
    ASSERT_TRUE(file.good());
    // The parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string chunk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Laid beforehand, so that create_item below has an id to hand back; the script then fills in
    // the amount.
    IItemImpl& purse = Lay("purse", eItemCategory::Other, 1, {3, 2});
    Run(chunk);
    Run("Dungeon = { get_player_handle = function() return player end,"
        "            create_item = function() return purse end }"
        "SupplyStartingKit()");
    const auto& items = player->Inventory().Items();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0]->Category(), eItemCategory::Card);
    const auto& broom = dynamic_cast<const CEquipmentImpl&>(*items[1]);
    EXPECT_EQ(broom.Rank(), 1);
    EXPECT_EQ(broom.Correction(), 2);
    EXPECT_EQ(dynamic_cast<Money&>(purse).Amount(), 150);
}

// An item with three seal places that takes the Restoration orb and the one after it.
class OrbTaker : public CPlainItemImpl {
public:
    OrbTaker() { SetKind(0, eItemCategory::Amulet); }
    void RefreshSealCapacity() override {
        SetSealCapacity(3);
        IItemImpl::RefreshSealCapacity();
    }
    // Accepting the Restoration orb is deliberate to the test: if it is missing afterwards, the
    // drawing left it out and not the item.
    bool CanAddSeal(int seal) const override {
        return seal == eOrbType::Restoration || seal == eOrbType::Restoration + 1;
    }
};

TEST(RandomOrbs, NeverTheRestorationOrbAndNoneWithoutAFreePlace) {
    OrbTaker item;
    // The places exist only after this call, which sets the capacity to three.
    item.RefreshSealCapacity();
    ScriptedRandom random{3};  // as many orbs as there are places
    AddRandomOrbs(item, random);
    // Three orbs are asked for but one arrives, so a candidate is not used a second time to fill
    // the remaining places.
    ASSERT_EQ(item.Seals().size(), 1U) << "one candidate only";
    EXPECT_EQ(item.Seals()[0], eOrbType::Restoration + 1);

    OrbTaker full;
    full.RefreshSealCapacity();
    for (int i = 0; i < 3; ++i) {
        // AppendSeal takes the same seal repeatedly, which fills all three places.
        full.AppendSeal(eOrbType::Restoration + 1);
    }
    // The random source is shared with the first half, so its count is noted here and compared
    // rather than expected to be 0.
    const int draws = random.draws;
    AddRandomOrbs(full, random);
    EXPECT_EQ(full.Seals().size(), 3U);
    EXPECT_EQ(random.draws, draws) << "a full item draws nothing";
}

}  // namespace
