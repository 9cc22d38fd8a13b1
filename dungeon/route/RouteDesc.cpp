/*
 * Reads the route table out of the Lua globals that the package's script leaves behind and answers
 * lookups by dungeon index. Open has to come before Load, which runs the script and hands a
 * coroutine's thread to ReadGlobals. From there each record is filled by small readers that all
 * work on the table at the top of the Lua stack, with numbers limited to the range of their field.
 * RefreshFloorCounts then sets the current floor counts, which reading leaves at 0.
 */
#include "dungeon/route/RouteDesc.h"

#include <algorithm>
#include <limits>
#include <lua.hpp>

#include "script/LuaCall.h"
#include "script/LuaTable.h"
#include "script/ScriptManager.h"
#include "script/ScriptPackage.h"
#include "world/DescFields.h"

namespace {

// A script number kept in a field of type T: values beyond its range take its nearest bound.
template <typename T>
T Saturated(std::int64_t value) {
    // For an 8-bit unsigned field 300 becomes 255 and −1 becomes 0. Both bounds must fit a signed
    // 64-bit number, so T can't be an unsigned 64-bit type.
    const auto low = static_cast<std::int64_t>(std::numeric_limits<T>::min());
    const auto high = static_cast<std::int64_t>(std::numeric_limits<T>::max());
    return static_cast<T>(std::clamp(value, low, high));
}

template <typename T>
T NumberField(const char* key, lua_State* L) {
    return Saturated<T>(DescNumberField(key, L));
}

template <typename T>
T NumberAt(int index, lua_State* L) {
    return Saturated<T>(DescNumberAt(index, L));
}

// The number at the top of the stack (a non-number or a non-finite one reads as 0), truncated.
template <typename T>
T TopNumber(lua_State* L) {
    // Lua also counts a string that spells a number as a number, so "12" reads as 12.
    if (!lua_isnumber(L, -1)) {
        return 0;
    }
    const lua_Number value = lua_tonumber(L, -1);
    // The test is written as a negation so that NaN, which fails every comparison, is refused too.
    // The bounds lie just inside the 64-bit range, beyond which the cast below would be undefined.
    if (!(value > -9.2e18 && value < 9.2e18)) {
        return 0;
    }
    return Saturated<T>(static_cast<std::int64_t>(value));
}

// The first `N` elements of the list field (missing ones 0).
template <typename T, std::size_t N>
void ReadNumberList(const char* key, lua_State* L, std::array<T, N>& out) {
    WithDescField(key, L, [&] {
        for (std::size_t i = 0; i < N; ++i) {
            // Lua lists start at 1, hence the shift from the array's index.
            out[i] = NumberAt<T>(static_cast<int>(i + 1), L);
        }
    });
}

std::vector<std::string> ReadStringList(lua_State* L) {
    std::vector<std::string> texts;
    ForEachDescElement(L, [&](int) {
        std::string text;
        // The exact type is tested because lua_tostring would accept a number and turn it into a
        // string in place on the stack.
        if (lua_type(L, -1) == LUA_TSTRING) {
            text = lua_tostring(L, -1);
        }
        // An element that is no string still adds an empty text, so the texts after it keep their
        // positions; clear messages are looked up by position.
        texts.push_back(std::move(text));
    });
    return texts;
}

// Element 1 the kind, element 2 word 1; kinds 0 and 1 also elements 3..5 into words 2..4, kinds 6 and
// 7 element 3 into word 5.
RoutePrize ReadPrize(lua_State* L) {
    RoutePrize prize;
    prize.words[0] = NumberAt<std::int16_t>(1, L);
    prize.words[1] = NumberAt<std::int16_t>(2, L);
    const int kind = prize.words[0];
    // A row {0, 7, 2, 3, 4} gives the words 0, 7, 2, 3, 4, 0.
    if (kind == 0 || kind == 1) {
        for (int word = 2; word <= 4; ++word) {
            prize.words[word] = NumberAt<std::int16_t>(word + 1, L);
        }
    } else if (kind == 6 || kind == 7) {
        // A row {6, 7, 3} gives the words 6, 7, 0, 0, 0, 3: the third element skips to the last
        // word.
        prize.words[5] = NumberAt<std::int16_t>(3, L);
    }
    return prize;
}

std::vector<RoutePrizeGroup> ReadPrizeGroups(lua_State* L) {
    std::vector<RoutePrizeGroup> groups;
    ForEachDescElement(L, [&](int) {
        RoutePrizeGroup group;
        // Both fields fall back to 0, which makes a group without them a random draw of no prizes.
        group.howToGet = GetLuaIntField("how_to_get", L, 0);
        group.getCount = GetLuaIntField("get_count", L, 0);
        WithDescField("prize_list", L,
                      [&] { ForEachDescElement(L, [&](int) { group.prizes.push_back(ReadPrize(L)); }); });
        groups.push_back(std::move(group));
    });
    return groups;
}

void ReadPrizes(lua_State* L, RouteDesc& route) {
    // The three lists are separate keys inside "prize", so the inner reads depend on that table
    // being at the top of the stack.
    WithDescField("prize", L, [&] {
        WithDescField("first_time", L, [&] { route.firstTimePrizes = ReadPrizeGroups(L); });
        WithDescField("after_the_first", L, [&] { route.laterPrizes = ReadPrizeGroups(L); });
        WithDescField("extra_prize", L, [&] { route.extraPrizes = ReadPrizeGroups(L); });
    });
}

void ReadRules(lua_State* L, RouteDesc& route) {
    route.difficulty = NumberField<std::uint8_t>("difficulty", L);
    route.curseRate = NumberField<std::uint8_t>("curse_rate", L);
    route.secretFloorCount = GetLuaTruthField("secrete_floor_count", L);
    ReadNumberList("party_member", L, route.partyMembers);
    WithDescField("party_limit", L, [&] {
        for (int i = 0; i < 2; ++i) {
            const DescPair pair = DescPairAt(i + 1, L);
            // Limits are held to 0..65535, so a negative one becomes 0.
            route.partyLimits[i] = {Saturated<std::uint16_t>(pair.first),
                                    Saturated<std::uint16_t>(pair.second)};
        }
    });
    route.skinDive = GetLuaTruthField("skin_dive", L);
    route.mimicRate = NumberField<std::uint8_t>("mimic_rate", L);
    route.solo = GetLuaBoolField("solo", L, false);
    // The one rule here that holds unless the script turns it off.
    route.deathPenalty = GetLuaBoolField("death_penalty", L, true);
    route.collectPartner = GetLuaBoolField("collect_partner", L, false);
    route.partnerDeadEnd = GetLuaBoolField("partner_deadend", L, false);
    route.handDigging = GetLuaBoolField("hand_digging", L, false);
    route.noCorridors = GetLuaBoolField("non_corridor", L, false);
    route.routeSelectPage = NumberField<std::uint8_t>("route_select_page", L);
    // A value that IsLuaIntegral refuses gives 0 instead of being truncated by TopNumber.
    WithDescField("time_limit", L,
                  [&] { route.timeLimit = IsLuaIntegral(L, -1) ? TopNumber<std::int16_t>(L) : 0; });
}

void ReadCounts(lua_State* L, RouteDesc& route) {
    ReadNumberList("route_flags", L, route.routeFlags);
    ReadNumberList("floor_count", L, route.floorCounts);
    route.healingRatio = static_cast<float>(GetLuaNumberField("healing_ratio", L));
    ReadNumberList("caution_turn_count", L, route.cautionTurnCounts);
    route.entryPoint = NumberField<std::uint32_t>("entry_point", L);
    route.nextDungeon = NumberField<std::int32_t>("next_dungeon_id", L);
    // Used as a bit mask, so the limiting matters: a negative number becomes 0 and clears every
    // bit.
    route.unidentifiedItems = NumberField<std::uint32_t>("unidentified_items", L);
    route.floorState = NumberField<std::uint32_t>("floor_state", L);
}

void ReadTexts(lua_State* L, RouteDesc& route) {
    WithDescField("special_conditions", L, [&] {
        // A list of lists: each condition keeps its own row of texts.
        ForEachDescElement(L, [&](int) { route.specialConditions.push_back(ReadStringList(L)); });
    });
    GetLuaStringField("name", route.name, L);
    GetLuaStringField("description", route.description, L);
    GetLuaStringField("rule", route.rule, L);
}

void ReadLists(lua_State* L, RouteDesc& route) {
    WithDescField("collect_items", L, [&] {
        ForEachDescElement(L, [&](int) {
            // A missing kind reads as 0, not as the field's default of −1, so a row meant for any
            // kind has to say −1 itself.
            route.collectItems.push_back(
                {NumberAt<std::int16_t>(1, L), NumberAt<std::int8_t>(2, L), NumberAt<std::uint8_t>(3, L)});
        });
    });
    ReadPrizes(L, route);
    WithDescField("player_actor", L, [&] {
        // The elements are plain numbers rather than rows, so each is read straight from the top
        // of the stack.
        ForEachDescElement(L, [&](int) { route.playerActors.push_back(TopNumber<std::int16_t>(L)); });
    });
}

}  // namespace

// The four readers look up different keys of the same table, so their order is free, but each has
// to leave the stack as it found it for the next.
RouteDesc ReadRouteDesc(lua_State* L) {
    RouteDesc route;
    ReadRules(L, route);
    ReadCounts(L, route);
    ReadTexts(L, route);
    ReadLists(L, route);
    return route;
}

bool RouteTable::Open() {
    return OpenScriptPackage(archive_, kPackageName);
}

bool RouteTable::Open(Talos::FileArchiver::TaArchiveManager* parent) {
    return OpenScriptPackage(archive_, kPackageName, parent);
}

bool RouteTable::Load(ScriptManager& scripts) {
    // Emptied before anything can fail, so a failed load leaves no records of an earlier one.
    routes_.clear();
    clearMessages_.clear();
    beginId_ = 0;
    if (!RunScriptPackageEntry(scripts, archive_, 0)) {
        return false;
    }
    // A Lua thread shares its globals with the state it was made from, so the tables set by the
    // package's script can be read through it while it keeps a stack of its own.
    LuaCoroutine* reader = scripts.CreateCoroutine();
    if (reader == nullptr) {
        return false;
    }
    ReadGlobals(reader->thread);
    scripts.ReleaseCoroutine(reader);
    return true;
}

// Each pushed global is popped again before the next is read. The routes are appended to the list
// while the messages and the first index are replaced, so the list should be empty on entry, as
// Load makes it.
void RouteTable::ReadGlobals(lua_State* L) {
    PushDescGlobal("RouteDescTable", L);
    ForEachDescElement(L, [&](int) { routes_.push_back(ReadRouteDesc(L)); });
    lua_pop(L, 1);
    PushDescGlobal("RouteClearResultMessage", L);
    clearMessages_ = ReadStringList(L);
    lua_pop(L, 1);
    PushDescGlobal("eDungeon", L);
    beginId_ = Saturated<std::int32_t>(DescNumberField("BeginId", L));
    lua_pop(L, 1);
}

void RouteTable::RefreshFloorCounts(const std::function<bool(int flag)>& isFlagSet) {
    for (RouteDesc& route : routes_) {
        // Has to run again after each load and whenever a clear flag changes, as the count is
        // stored and not worked out on lookup.
        const bool cleared = isFlagSet(route.routeFlags[1]);
        route.currentFloorCount = route.floorCounts[cleared ? 1 : 0];
    }
}

const RouteDesc* RouteTable::Find(int dungeonIndex) const {
    if (dungeonIndex < 0 || dungeonIndex >= Count()) {
        return nullptr;
    }
    // The pointer leads into the table's own storage and is good only until the routes are loaded
    // again.
    return &routes_[static_cast<std::size_t>(dungeonIndex)];
}

int RouteTable::RouteNumberOf(int dungeonIndex) const {
    // With a first index of 3, dungeon 5 has number 2, while dungeon 2 has none even though Find
    // returns its record.
    if (Find(dungeonIndex) == nullptr || dungeonIndex < beginId_) {
        return -1;
    }
    return dungeonIndex - beginId_;
}

const std::string& RouteTable::GetClearMessage(int index) const {
    // Static, so the reference returned for a bad index stays valid after the call.
    static const std::string kNone;
    if (index < 0 || index >= static_cast<int>(clearMessages_.size())) {
        return kNone;
    }
    return clearMessages_[static_cast<std::size_t>(index)];
}
