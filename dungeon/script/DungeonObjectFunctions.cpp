// The Dungeon table's functions that create, place and find the floor's objects, and the floor's
// lists of neutral characters and bosses.

#include <vector>

#include "dungeon/script/DungeonScriptArgs.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"

namespace {

// The optional position that follows `first` arguments: used only when exactly two more were
// passed, else (−1, −1), which lets the map choose.
TaPoint OptionalPosition(lua_State* L, int first) {
    // The count must match exactly: for create_actor, where first is 5, seven arguments give the
    // position (argument 6, argument 7), while six or eight give (−1, −1). An explicit trailing
    // nil counts as an argument too, so a script that wants the map to choose must leave both
    // values off.
    if (lua_gettop(L) != first + 2) {
        return {-1, -1};
    }
    return {DungeonIntArgument(L, first + 1), DungeonIntArgument(L, first + 2)};
}

// create_actor(category, type, rank, a fourth and a fifth value, then an optional x and y):
// returns the new actor's id, or nil when an argument is refused or the map makes no actor.
// Category and type are checked here before the map sees them.
int CreateActor(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    const int category = DungeonIntArgument(L, 1);
    const int type = DungeonIntArgument(L, 2);
    const int rank = DungeonIntArgument(L, 3);
    // The world test has to stay first, because the last condition reads the run through it. The
    // eradicated type is refused for the Enemy category alone, so the same type can still be
    // created in another category. With nothing eradicated the run answers −1, which cannot match
    // because type is already known to be 0 or more.
    if (world == nullptr || category < 0 || category >= eActorCategory::MaxCategory || type < 0 ||
        type >= eActorType::MaxActor || rank >= eActorRank::MaxRank ||
        (category == eActorCategory::Enemy && type == world->run.GetEradicatedActorType())) {
        lua_pushnil(L);
        return 1;
    }
    const TaPoint position = OptionalPosition(L, 5);
    // The map takes rank, type, category, the reverse of the script's order. All three are plain
    // ints, so the compiler would not notice a swap.
    return PushIdOrNil(L, world->map.CreateActor(rank, type, category, DungeonIntArgument(L, 4), position,
                                                 DungeonIntArgument(L, 5)));
}

// create_item(category, kind, a third value, then an optional x and y). Only the category is
// range-checked: a kind outside the catalogue is turned into junk by MakeItem and does not fail.
int CreateItem(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    const int category = DungeonIntArgument(L, 1);
    if (world == nullptr || category < 0 || category >= eItemCategory::MaxItem) {
        lua_pushnil(L);
        return 1;
    }
    IItemImpl* item = world->items.MakeItem(category, DungeonIntArgument(L, 2));
    if (item == nullptr) {
        lua_pushnil(L);
        return 1;
    }
    // The item exists before a cell is sought, so nil here means that the map returned no object
    // for it, not that the item could not be made.
    return PushIdOrNil(L, world->map.PlaceItem(OptionalPosition(L, 3), item, DungeonIntArgument(L, 3)));
}

// create_landform takes two values and then the optional position, so x and y are arguments 3 and
// 4. Neither value is checked here.
int CreateLandform(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    if (world == nullptr) {
        lua_pushnil(L);
        return 1;
    }
    return PushIdOrNil(L, world->map.CreateLandform(DungeonIntArgument(L, 1), OptionalPosition(L, 2),
                                                    DungeonIntArgument(L, 2)));
}

// A position outside the map changes nothing (the object would be left on no cell yet shown).
int PutGameObj(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    IGameObj* object = world != nullptr ? DungeonObjectArgument(L, *world, 1) : nullptr;
    const int x = DungeonIntArgument(L, 2);
    const int y = DungeonIntArgument(L, 3);
    // The object is non-null only when the world is, so testing it first also guards the use of
    // world in the rest of the condition.
    if (object != nullptr && world->map.GetCell(x, y) != nullptr) {
        world->map.PlaceObject(x, y, *object);
    }
    return 0;
}

int InactivateGameObj(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    // An id that names no object in the lists is ignored, and the script gets no result in either
    // case.
    if (IGameObj* object = world != nullptr ? DungeonObjectArgument(L, *world, 1) : nullptr) {
        world->map.InactivateObject(*object);
    }
    return 0;
}

// Returns the id of the first actor, in the object manager's order, whose category and type both
// match, or nil. Further matches are not reported.
int FindActor(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    const IGameObj* found = nullptr;
    if (world != nullptr) {
        const int category = DungeonIntArgument(L, 1);
        const int type = DungeonIntArgument(L, 2);
        for (const IGameObj* actor : world->objects.GetObjects(eGameObjType::Actor)) {
            if (world->party.CategoryOf(*actor) == category && world->party.ActorTypeOf(*actor) == type) {
                found = actor;
                break;
            }
        }
    }
    return PushIdOrNil(L, found);
}

int FindItem(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    // The item service can be null as well as the world; both cases end as nil, the same answer as
    // no match.
    const IMapItems* items = world != nullptr ? world->map.GetServices().items : nullptr;
    const IGameObj* found = nullptr;
    if (items != nullptr) {
        const int category = DungeonIntArgument(L, 1);
        const int kind = DungeonIntArgument(L, 2);
        for (const IGameObj* object : world->objects.GetObjects(eGameObjType::Item)) {
            // The category and kind belong to the item inside the map object, so an object without
            // content is skipped before it is dereferenced.
            const IItemImpl* content = items->ContentOf(*object);
            if (content != nullptr && items->CategoryOf(*content) == category &&
                items->KindOf(*content) == kind) {
                found = object;
                break;
            }
        }
    }
    return PushIdOrNil(L, found);
}

// The neutral-character and boss id lists.
using HandleList = std::vector<std::uint32_t>& (CDungeonMap::*)();

// The list is chosen by a pointer to a CDungeonMap accessor, so one body serves both the neutral
// characters and the bosses. The same holds for HandleAt and AddHandle.
int CountOf(lua_State* L, HandleList list) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    return PushInteger(L, world != nullptr ? static_cast<lua_Integer>((world->map.*list)().size()) : 0);
}

// A negative index is answered as it is; an index past the end gives −1.
int HandleAt(lua_State* L, HandleList list) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    const int index = DungeonIntArgument(L, 1);
    // Negative values must leave here, since the conversion to size_t below would turn −1 into a
    // huge index.
    if (index < 0 || world == nullptr) {
        return PushInteger(L, index);
    }
    const std::vector<std::uint32_t>& handles = (world->map.*list)();
    // Handles are stored unsigned but go back to Lua signed: a script that adds −1 stores
    // 4294967295 and reads −1 again.
    return PushInteger(L, static_cast<std::size_t>(index) < handles.size()
                              ? static_cast<lua_Integer>(static_cast<std::int32_t>(handles[index]))
                              : -1);
}

// Appends the id as given: it is not looked up among the objects, and adding it twice makes the
// count rise by two.
int AddHandle(lua_State* L, HandleList list) {
    if (DungeonScriptWorld* world = DungeonCommand::WorldOf(L)) {
        (world->map.*list)().push_back(static_cast<std::uint32_t>(DungeonIntArgument(L, 1)));
    }
    return 0;
}

int GetNpcsCount(lua_State* L) {
    return CountOf(L, &CDungeonMap::NpcHandles);
}
int GetNpcsHandle(lua_State* L) {
    return HandleAt(L, &CDungeonMap::NpcHandles);
}
int AddNpcsHandle(lua_State* L) {
    return AddHandle(L, &CDungeonMap::NpcHandles);
}
int GetBossCount(lua_State* L) {
    return CountOf(L, &CDungeonMap::BossHandles);
}
int GetBossHandle(lua_State* L) {
    return HandleAt(L, &CDungeonMap::BossHandles);
}
int AddBossHandle(lua_State* L) {
    return AddHandle(L, &CDungeonMap::BossHandles);
}

}  // namespace

// The array is const, which would make it private to its source file, but the extern declaration
// in DungeonScriptArgs.h gives it external linkage, so that include must stay. A new function goes
// above the {nullptr, nullptr} entry, which ends the list.
const luaL_Reg kDungeonObjectFunctions[] = {
    {"create_actor", CreateActor},
    {"create_item", CreateItem},
    {"create_landform", CreateLandform},
    {"put_gameobj", PutGameObj},
    {"inactivate_gameobj", InactivateGameObj},
    {"find_actor", FindActor},
    {"find_item", FindItem},
    {"get_npcs_count", GetNpcsCount},
    {"get_npcs_handle", GetNpcsHandle},
    {"add_npcs_handle", AddNpcsHandle},
    {"get_boss_count", GetBossCount},
    {"get_boss_handle", GetBossHandle},
    {"add_boss_handle", AddBossHandle},
    {nullptr, nullptr},
};
