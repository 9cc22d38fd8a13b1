// The Dungeon table's functions on the player and the party on the floor.

#include "dungeon/script/DungeonScriptArgs.h"
#include "map/DungeonMap.h"
#include "persist/GameData.h"
#include "script/enums/ActorEnums.h"

namespace {

// The valid types run from 0 to MaxActor − 1. The party interface expects an actor type, so
// ChangePlayer and CreateFriend test with this before calling it.
bool IsActorType(int type) {
    return type >= 0 && type < eActorType::MaxActor;
}

// Reads the type from the progress record and not from the actor on the map, so it has an answer
// even while get_player_handle gives −1.
int GetPlayerType(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    return PushInteger(L, world != nullptr ? world->progress.head.player_type : -1);
}

// −1 while the floor has no player actor.
int GetPlayerHandle(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    const IGameObj* player = world != nullptr ? world->map.GetPlayer() : nullptr;
    // A missing player is the number −1 here, whereas the friend functions answer nil for a
    // missing member; scripts have to test for the right one.
    return PushInteger(L, player != nullptr ? player->GetId() : -1);
}

// A type out of range leaves the current player as it is, and the script is not told.
int ChangePlayer(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    const int type = DungeonIntArgument(L, 1);
    if (world != nullptr && IsActorType(type)) {
        world->party.ChangePlayer(type);
    }
    return 0;
}

// Leaves one new table on top of the stack, which the caller returns with a result count of 1. It
// holds copies, so a script that changes a field does not change the record. The field names are
// what scripts read, so renaming one breaks them.
void PushPlayRecord(lua_State* L, const PlayerRecord& record) {
    // The 14 matches the fields set below. It only reserves room, so a wrong number costs speed
    // and not correctness.
    lua_createtable(L, 0, 14);
    SetIntegerField(L, "player_type", record.player_type);
    SetIntegerField(L, "play_time", static_cast<lua_Integer>(record.play_time));
    SetIntegerField(L, "turn_count", record.turn_count);
    SetIntegerField(L, "died_count", record.died_count);
    SetIntegerField(L, "challenge_count", record.challenge_count);
    SetIntegerField(L, "clear_count", record.clear_count);
    SetIntegerField(L, "total_money", record.total_money);
    SetIntegerField(L, "robber_count", record.robber_count);
    SetIntegerField(L, "robber_success_count", record.robber_success_count);
    SetIntegerField(L, "robber_total_money", record.robber_total_money);
    SetIntegerField(L, "food_use_count", record.food_use_count);
    SetIntegerField(L, "revive_count", record.revive_count);
    SetIntegerField(L, "player_kill_count", record.player_kill_count);
    SetIntegerField(L, "partner_kill_count", record.partner_kill_count);
}

// The record of the current player character, as the progress record picks it; nil only without a
// world.
int CurrentPlayerData(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    if (world == nullptr) {
        lua_pushnil(L);
    } else {
        PushPlayRecord(L, world->progress.GetCurrentPlayerRecord());
    }
    return 1;
}

// The record of the actor type in argument 1, or nil when that type has none. The lookup itself
// decides, so the type is not range-checked first.
int GetPlayerData(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    const PlayerRecord* record =
        world != nullptr ? world->progress.FindPlayerRecord(DungeonIntArgument(L, 1)) : nullptr;
    if (record == nullptr) {
        lua_pushnil(L);
    } else {
        PushPlayRecord(L, *record);
    }
    return 1;
}

// Counts the party list's slots as they are, including one that holds null, so it is the right
// upper bound for get_friends_handle.
int GetFriendsCount(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    return PushInteger(L, world != nullptr ? static_cast<lua_Integer>(world->map.GetParty().size()) : 0);
}

// The index starts at 0, unlike a Lua array: with two members, 0 and 1 are valid and 2 gives nil.
// A negative index gives nil too, and is ruled out before the conversion to size_t.
int GetFriendsHandle(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    const int index = DungeonIntArgument(L, 1);
    const IGameObj* member = nullptr;
    if (world != nullptr && index >= 0 && static_cast<std::size_t>(index) < world->map.GetParty().size()) {
        member = world->map.GetParty()[index];
    }
    return PushIdOrNil(L, member);
}

// Returns nil for a bad type as well as for a partner that could not be made or placed. The level
// is passed on unchecked, because a value below 1 has a meaning of its own: the floor's level.
int CreateFriend(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    const int type = DungeonIntArgument(L, 1);
    const int level = DungeonIntArgument(L, 2);
    return PushIdOrNil(
        L, world != nullptr && IsActorType(type) ? world->party.CreateFriend(type, level) : nullptr);
}

// Goes by type and not by id, so two partners of the same type both leave.
int RemoveFriend(lua_State* L) {
    if (DungeonScriptWorld* world = DungeonCommand::WorldOf(L)) {
        world->party.RemoveFriendByType(DungeonIntArgument(L, 1));
    }
    return 0;
}

// Members return their accessories to storage on leaving. Unlike clear_party_member, this function
// does not itself clear the progress record's partyTypes.
int ClearFriends(lua_State* L) {
    if (DungeonScriptWorld* world = DungeonCommand::WorldOf(L)) {
        world->party.ClearParty();
    }
    return 0;
}

int FindFriend(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    const IGameObj* found = nullptr;
    if (world != nullptr) {
        const int type = DungeonIntArgument(L, 1);
        for (const IGameObj* member : world->map.GetParty()) {
            // A slot of the party list may be null, and ActorTypeOf takes a reference, so the null
            // test has to come first.
            if (member != nullptr && world->party.ActorTypeOf(*member) == type) {
                found = member;
                break;
            }
        }
    }
    return PushIdOrNil(L, found);
}

// Empties the party on the floor and also the party types kept in the progress record, so neither
// still names a partner.
int ClearPartyMember(lua_State* L) {
    if (DungeonScriptWorld* world = DungeonCommand::WorldOf(L)) {
        world->party.ClearParty();
        world->progress.partyTypes.clear();
    }
    return 0;
}

// The harsher way to empty the party: accessories are not returned to storage. No clear of
// partyTypes follows, because EliminateParty empties that list as well.
int EliminatePartners(lua_State* L) {
    if (DungeonScriptWorld* world = DungeonCommand::WorldOf(L)) {
        world->party.EliminateParty();
    }
    return 0;
}

}  // namespace

// The strings are the names scripts call. clear_friends, clear_party_member and eliminate_partners
// all empty the party but differ in the accessories and the saved types, so they are not
// interchangeable.
const luaL_Reg kDungeonPartyFunctions[] = {
    {"get_player_type", GetPlayerType},
    {"get_player_handle", GetPlayerHandle},
    {"change_player", ChangePlayer},
    {"current_player_data", CurrentPlayerData},
    {"get_player_data", GetPlayerData},
    {"get_friends_count", GetFriendsCount},
    {"get_friends_handle", GetFriendsHandle},
    {"create_friend", CreateFriend},
    {"remove_friend", RemoveFriend},
    {"clear_friends", ClearFriends},
    {"find_friend", FindFriend},
    {"clear_party_member", ClearPartyMember},
    {"eliminate_partners", EliminatePartners},
    {nullptr, nullptr},
};
