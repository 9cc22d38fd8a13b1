/*
 * Registers the Lua enum tables of the dungeon, game data and animation states and compares what a
 * script sees with the C++ tables they come from. ExpectRegistered reads a whole table back from
 * Lua, while Counts reduces a list of tables to names and counts that can be compared with
 * literals. Expressions evaluated in Lua then pin single values. The tests run on the open state
 * that the shared fixture provides.
 */
#include "script/EnumRegistration.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ScriptTestSupport.h"
#include "script/enums/ActorEnums.h"

namespace {

// Reads the registered table of `table` back from Lua: every named member under its value, the
// count under its count name, and nothing else.
void ExpectRegistered(lua_State* L, const LuaEnumTable& table) {
    // Adds the table's name to failures below, which would otherwise not tell which table of the
    // caller's loop is wrong.
    SCOPED_TRACE(table.name);
    lua_getglobal(L, table.name);
    ASSERT_TRUE(lua_istable(L, -1));
    for (int i = 0; i < table.size; ++i) {
        lua_getfield(L, -1, table.names[i]);
        // A missing member also converts to 0, so this check alone cannot tell an absent member
        // from one whose value is 0. The key count at the end does.
        EXPECT_EQ(lua_tointeger(L, -1), table.values[i]) << table.names[i];
        lua_pop(L, 1);
    }
    lua_getfield(L, -1, table.countName);
    EXPECT_EQ(lua_tointeger(L, -1), table.count);
    lua_pop(L, 1);
    int keys = 0;
    // lua_next takes the key from the stack and pushes the next key with its value. Popping just
    // the value leaves the key for the next round; after the last entry nothing is pushed and the
    // table is on top again.
    for (lua_pushnil(L); lua_next(L, -2) != 0; lua_pop(L, 1)) {
        ++keys;
    }
    // Three members make four keys, the fourth being the count. A stray entry raises the number,
    // and two members under one name lower it.
    EXPECT_EQ(keys, table.size + 1);
    lua_pop(L, 1);
}

std::vector<std::tuple<std::string, std::string, int>> Counts(std::span<const LuaEnumTable* const> tables) {
    std::vector<std::tuple<std::string, std::string, int>> counts;
    for (const LuaEnumTable* table : tables) {
        // The names become std::string so that they compare by text; plain char pointers in the
        // tuple would compare by address.
        counts.emplace_back(table->name, table->countName, table->count);
    }
    return counts;
}

TEST_F(OpenScriptManager, TheDungeonStateGetsEveryTableWithItsCount) {
    RegisterDungeonLuaEnums(L());
    const std::vector<std::tuple<std::string, std::string, int>> expected = {
        {"eGV", "Max", 13},
        {"eGF", "Max", 119},
        {"eDrawPriority", "MaxPriority", 14},
        {"eBlendMode", "MaxBlend", 4},
        {"eBGMType", "MaxBGMType", 74},
        {"eSEType", "MaxSEType", 245},
        {"eJingle", "Max", 9},
        {"eDirectionType", "MaxDirection", 8},
        {"eFloorType", "MaxFloor", 3},
        {"eMapType", "MaxMap", 2},
        {"eGenerateType", "MaxGenerate", 11},
        {"eRoomType", "MaxRoom", 6},
        {"eCellType", "MaxCell", 10},
        {"eEventType", "MaxEvent", 25},
        {"eEventMode", "MaxMode", 8},
        {"eActorCategory", "MaxCategory", 5},
        {"eActorRank", "MaxRank", 6},
        {"eActorType", "MaxActor", 93},
        {"eActorRace", "MaxRace", 22},
        {"eConditionType", "MaxCondition", 44},
        {"eStableState", "MaxStableState", 5},
        {"eActorTexType", "MaxActorTex", 232},
        {"eSpeedType", "MaxSpeedType", 5},
        {"eItemCategory", "MaxItem", 14},
        {"eWeaponType", "MaxWeapon", 45},
        {"eShieldType", "MaxShield", 38},
        {"eAmuletType", "MaxAmulet", 78},
        {"eFoodType", "MaxFood", 26},
        {"eDrugType", "MaxDrug", 26},
        {"eCardType", "MaxCard", 32},
        {"eTagType", "MaxTag", 25},
        {"eSukimaType", "MaxSukima", 15},
        {"eOrbType", "MaxOrb", 282},
        {"eOtherType", "MaxOther", 7},
        {"eTrapType", "MaxTrap", 26},
        {"ePowerType", "MaxPower", 2},
        {"eNewspaperType", "MaxNewspaper", 1},
        {"eStairType", "MaxStair", 4},
        {"eLandformType", "MaxLandform", 51},
        {"eMovieType", "MaxMovie", 8},
        {"eRPFlags", "MaxFlags", 6},
        {"eMenuType", "MaxMenu", 30},
        {"eGameFlags", "Max", 8},
    };
    // Vector equality covers length and order too, so a table that is added, dropped or moved
    // shows up here.
    EXPECT_EQ(Counts(DungeonLuaEnums()), expected);
    for (const LuaEnumTable* table : DungeonLuaEnums()) {
        ExpectRegistered(L(), *table);
    }
    // eActorScaling is not among the listed tables, and 1.4 would not survive the integer
    // comparison above, so it is checked through its text.
    EXPECT_EQ(Eval("eActorScaling.Middle .. ' ' .. eActorScaling.Large .. ' ' .. eActorScaling.MaxScaling"),
              "1 1.4 3");
}

TEST_F(OpenScriptManager, TheDataStateGetsTheItemFlagSetsAndSpriteTables) {
    RegisterGameDataLuaEnums(L());
    std::set<std::string> names;
    for (const LuaEnumTable* table : GameDataLuaEnums()) {
        ExpectRegistered(L(), *table);
        names.insert(table->name);
    }
    for (const char* name : {"eGrowthType", "eWeponFlags", "eSukimaFlags", "eItemUseFlags", "eOrbFlags",
                             "eWeaponTexType", "eShieldTexType", "eEffectType", "eSEType"}) {
        EXPECT_EQ(names.count(name), 1u) << name;
    }
    // The loop above looks for nine names; the size notices when one of the other tables
    // disappears.
    EXPECT_EQ(GameDataLuaEnums().size(), 30u);
    // A missing member would be nil, and adding nil is a Lua error, so the sum also proves that
    // the three members exist.
    EXPECT_EQ(Eval("eOrbFlags.OVERLAP + eEffectType.MaxEffect + eWeaponTexType.MaxWeapon"), "553");
    EXPECT_EQ(Eval("eActorScaling.Small"), "0.6");
}

TEST_F(OpenScriptManager, TheAnimationStateGetsItsPlainTables) {
    RegisterAnimationLuaEnums(L());
    for (const LuaEnumTable* table : AnimationLuaEnums()) {
        ExpectRegistered(L(), *table);
    }
    // Four values joined into four characters are one digit each: ClipV 7, EaseReverse 5,
    // eClip.Max 6 and Cutin 1.
    EXPECT_EQ(Eval("Target.ClipV .. Ipolate.EaseReverse .. eClip.Max .. eRsrcFile.Cutin"), "7561");
}

// Registration runs outside any protected call: a script's locked globals must not end the process.
TEST_F(OpenScriptManager, NameListsRegisterByPositionOrWithTheirOwnValuesPastLockedGlobals) {
    // __newindex fires for names _G does not hold yet, which both tables below are. An error
    // raised outside a protected call goes to Lua's panic function, and Lua then exits the
    // process.
    Run("setmetatable(_G, { __newindex = function() error('globals are locked') end })");
    const char* const names[] = {"A", "B", "C"};
    // B and C share the value 4, which numbering by position could not give.
    const int values[] = {1, 4, 4};
    RegisterLuaEnum("eThree", L(), "MaxThree", 3, names);
    RegisterLuaFlags("eBits", values, L(), "MaxBits", 3, names);
    // eThree.C is its position, 2, and eBits gives its own 1, 4, 4. Both Max entries are the 3
    // passed as the count, not one more than the largest value.
    EXPECT_EQ(Eval("eThree.C .. eThree.MaxThree .. ' ' .. eBits.A .. eBits.B .. eBits.C .. eBits.MaxBits"),
              "23 1443");
}

TEST_F(OpenScriptManager, AScriptNamesActorTypesAsTheCodeDoes) {
    RegisterDungeonLuaEnums(L());
    Run("partner = eActorType.Gelda\n"
        "first, last = eActorType.Bressel, eActorType.NPCOmbeline\n"
        "count = eActorType.MaxActor");
    EXPECT_EQ(Eval("partner"), std::to_string(eActorType::Gelda));
    EXPECT_EQ(Eval("first .. ' ' .. last .. ' ' .. count"), "0 92 93");
    // The comparison with the constant above would still hold if both sides changed together; this
    // fixes the number itself.
    EXPECT_EQ(eActorType::Gelda, 40);
}

}  // namespace
