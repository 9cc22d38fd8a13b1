// The Dungeon table's functions that attach map events to cells and objects.

#include <memory>
#include <string_view>

#include "dungeon/script/DungeonScriptArgs.h"
#include "map/DungeonMap.h"
#include "script/enums/DungeonEnums.h"

namespace {

CCell* CellArgument(lua_State* L, const DungeonScriptWorld& world) {
    return world.map.GetCell(DungeonIntArgument(L, 1), DungeonIntArgument(L, 2));
}

bool IsObjectEventMode(int mode) {
    return mode >= 0 && mode < IGameObj::kEventModeCount;
}

// The argument as text when it is a string or a number; empty otherwise.
std::string_view TextArgument(lua_State* L, int index) {
    std::size_t length = 0;
    const char* text = lua_isstring(L, index) ? lua_tolstring(L, index, &length) : nullptr;
    return text != nullptr ? std::string_view(text, length) : std::string_view();
}

// The extra arguments of a cell event of the cell modes, by its type.
void StoreCellEventArguments(lua_State* L, EventRecord& record) {
    switch (record.type) {
        case eEventType::CallScript:
            record.SetFunctionName(TextArgument(L, 5));
            break;
        case eEventType::RouteSelect:
            record.routeArgument = DungeonIntArgument(L, 5);
            break;
        case eEventType::ConfirmDialog:
            record.target = DungeonIntArgument(L, 5);
            record.SetQuestion(TextArgument(L, 6));
            break;
        case eEventType::ExtraRoute:
            record.target = DungeonIntArgument(L, 5);
            break;
        case eEventType::OpenMenu:
            record.menuType = static_cast<std::int16_t>(DungeonIntArgument(L, 5));
            record.menuArgument = static_cast<std::int16_t>(DungeonIntArgument(L, 6));
            break;
        default:
            break;
    }
}

// set_cell_event(x, y, type, mode [, fifth, sixth]); nothing for a position without a cell.
int SetCellEvent(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    CCell* cell = world != nullptr ? CellArgument(L, *world) : nullptr;
    if (cell == nullptr) {
        return 0;
    }
    auto record = std::make_unique<EventRecord>(DungeonIntArgument(L, 3), DungeonIntArgument(L, 4));
    if (record->mode == eEventMode::OnCell || record->mode == eEventMode::Talk) {
        StoreCellEventArguments(L, *record);
    }
    cell->SetEvent(std::move(record));
    return 0;
}

// set_gameobj_event(id, type, mode, fourth); nothing for an id that names no object or a mode
// outside the six object modes.
int SetGameObjEvent(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    IGameObj* object = world != nullptr ? DungeonObjectArgument(L, *world, 1) : nullptr;
    const int mode = DungeonIntArgument(L, 3);
    if (object == nullptr || !IsObjectEventMode(mode)) {
        return 0;
    }
    auto record = std::make_unique<EventRecord>(DungeonIntArgument(L, 2), mode);
    if (mode == eEventMode::TakeItem) {
        const IMapItems* items = world->map.GetServices().items;
        if (const IItemImpl* content = items != nullptr ? items->ContentOf(*object) : nullptr) {
            record->argumentA = items->CategoryOf(*content);
            record->argumentB = items->KindOf(*content);
        }
    }
    if (mode != eEventMode::Actor || lua_type(L, 4) == LUA_TSTRING) {
        record->SetFunctionName(TextArgument(L, 4));
    }
    object->SetEvent(mode, std::move(record));
    return 0;
}

int RemoveCellEvent(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    if (CCell* cell = world != nullptr ? CellArgument(L, *world) : nullptr) {
        cell->RemoveEvent();
    }
    return 0;
}

int RemoveGameObjEvent(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    if (IGameObj* object = world != nullptr ? DungeonObjectArgument(L, *world, 1) : nullptr) {
        object->RemoveEvent(DungeonIntArgument(L, 2));
    }
    return 0;
}

}  // namespace

const luaL_Reg kDungeonEventFunctions[] = {
    {"set_cell_event", SetCellEvent},
    {"set_gameobj_event", SetGameObjEvent},
    {"remove_cell_event", RemoveCellEvent},
    {"remove_gameobj_event", RemoveGameObjEvent},
    {nullptr, nullptr},
};
