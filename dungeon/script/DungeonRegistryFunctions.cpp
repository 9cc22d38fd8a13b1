// The Dungeon table's functions on the progress record's partner registry and placement list.

#include <algorithm>

#include "dungeon/script/DungeonScriptArgs.h"
#include "persist/GameData.h"
#include "script/enums/ActorEnums.h"

namespace {

// The actor type argument; −1 for nil or a value that names no actor type (the registry keeps
// 16-bit types, so a larger value would alias another's entry).
int ActorTypeArgument(lua_State* L) {
    // This test must precede the conversion, which reads nil as 0, and 0 is itself within the
    // range of actor types.
    if (lua_isnil(L, 1) || lua_isnone(L, 1)) {
        return -1;
    }
    const int type = DungeonIntArgument(L, 1);
    // With the bound in place the 16-bit casts in the callers lose nothing; without it, 65537
    // would narrow to 1 and act on that type.
    return type >= 0 && type < eActorType::MaxActor ? type : -1;
}

// Used to tell which partners are done waiting for placement: a type counts as soon as the
// progress record has a player record for it.
bool HasPlayRecord(GameData& progress, int type) {
    return progress.FindPlayerRecord(type) != nullptr;
}

// Compares as 16-bit values, the width the lists store, so the type must already have passed
// ActorTypeArgument.
template <typename List>
bool Contains(const List& list, int type) {
    return std::find(list.begin(), list.end(), static_cast<std::uint16_t>(type)) != list.end();
}

// A type that names no actor type is refused: it would name no partner.
int JoinPartner(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    const int type = ActorTypeArgument(L);
    if (world == nullptr || type < 0) {
        return 0;
    }
    GameData& progress = world->progress;
    // A type already registered ends here, so a second join neither returns it to the party list
    // nor queues it for placement again.
    if (progress.FindActorEntry(static_cast<std::int16_t>(type)) != nullptr) {
        return 0;
    }
    progress.GetOrAddActorEntry(static_cast<std::int16_t>(type));
    // The party list can hold a type that the registry lacks, so it is checked separately to keep
    // the type from being listed twice.
    if (!Contains(progress.partyTypes, type)) {
        progress.partyTypes.push_back(static_cast<std::uint16_t>(type));
    }
    progress.AddPlacementType(static_cast<std::int16_t>(type));
    return 0;
}

int IsJoinPartner(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    const int type = ActorTypeArgument(L);
    return PushBoolean(L, world != nullptr && type >= 0 &&
                              world->progress.FindActorEntry(static_cast<std::int16_t>(type)) != nullptr);
}

// Counts the registry's entries, not the partners now on the floor; get_friends_count answers
// that.
int GetJoinPartnerCount(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    return PushInteger(L,
                       world != nullptr ? static_cast<lua_Integer>(world->progress.actorEntries.size()) : 0);
}

// Takes the type out of the registry and the saved party list, after which join_partner accepts it
// again. A partner already on the map is not removed here.
int RemovePartnerData(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    const int type = ActorTypeArgument(L);
    if (world == nullptr || type < 0) {
        return 0;
    }
    GameData& progress = world->progress;
    progress.RemoveActorEntry(static_cast<std::int16_t>(type));
    // One find is enough for a type listed once, as JoinPartner adds it. The end test below is
    // needed because erasing end() is undefined.
    const auto member = std::find(progress.partyTypes.begin(), progress.partyTypes.end(), type);
    if (member != progress.partyTypes.end()) {
        progress.partyTypes.erase(member);
    }
    return 0;
}

// A copy of the partner's registry entry as a table, or nil for a bad type and for one that has
// not joined.
int GetPartnerData(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    const int type = ActorTypeArgument(L);
    const ActorEntry* entry = world != nullptr && type >= 0
                                  ? world->progress.FindActorEntry(static_cast<std::int16_t>(type))
                                  : nullptr;
    if (entry == nullptr) {
        lua_pushnil(L);
        return 1;
    }
    lua_createtable(L, 0, 4);
    SetIntegerField(L, "player_type", entry->actor_type);
    SetIntegerField(L, "max_level", entry->max_level);
    SetIntegerField(L, "use_count", entry->use_count);
    SetIntegerField(L, "kill_count", entry->kill_count);
    return 1;
}

// The types still waiting for placement; those that have a play record by now leave the list.
int GetPartnerPlacement(lua_State* L) {
    // The table is pushed before the world is looked up, so a script gets an empty table and never
    // nil, and can loop over the result unchecked.
    lua_newtable(L);
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    if (world == nullptr) {
        return 1;
    }
    GameData& progress = world->progress;
    // This getter changes the progress record: the types dropped here are gone for later calls
    // too, not just from this result.
    std::erase_if(progress.placementTypes, [&](std::uint16_t type) { return HasPlayRecord(progress, type); });
    int i = 1;
    for (const std::uint16_t type : progress.placementTypes) {
        lua_pushinteger(L, type);
        // The value lies on top with the table below it, hence −2; lua_rawseti pops the value, so
        // the table is on top for the next round. Types 5 and 9 become entries 1 and 2.
        lua_rawseti(L, -2, i++);
    }
    return 1;
}

}  // namespace

// join_partner fills the registry, the party list and the placement list; the other functions here
// read or trim them.
const luaL_Reg kDungeonRegistryFunctions[] = {
    {"join_partner", JoinPartner},
    {"is_join_partner", IsJoinPartner},
    {"get_join_partner_count", GetJoinPartnerCount},
    {"remove_partner_data", RemovePartnerData},
    {"get_partner_data", GetPartnerData},
    {"get_partner_placement", GetPartnerPlacement},
    {nullptr, nullptr},
};
