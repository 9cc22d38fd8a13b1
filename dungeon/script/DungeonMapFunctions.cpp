// The Dungeon table's functions on the floor's layers and cells and the run's screen effects.

#include "dungeon/script/DungeonScriptArgs.h"
#include "map/DungeonMap.h"

namespace {

// The layer index is the script's first argument. Null stands for a missing world as well as a
// missing layer, so callers need a single test.
CLayer* LayerArgument(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    return world != nullptr ? world->map.GetLayer(DungeonIntArgument(L, 1)) : nullptr;
}

// Takes x at index and y right after it, so a call with 1 reads arguments 1 and 2.
CCell* CellArgument(lua_State* L, int index) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    return world != nullptr
               ? world->map.GetCell(DungeonIntArgument(L, index), DungeonIntArgument(L, index + 1))
               : nullptr;
}

int SetLayerPriority(lua_State* L) {
    if (CLayer* layer = LayerArgument(L)) {
        layer->drawPriority = DungeonIntArgument(L, 2);
    }
    return 0;
}

int GetLayerPriority(lua_State* L) {
    const CLayer* layer = LayerArgument(L);
    // A layer whose priority is −1 gives the same answer as a missing layer.
    return PushInteger(L, layer != nullptr ? layer->drawPriority : -1);
}

int SetLayerVisibility(lua_State* L) {
    if (CLayer* layer = LayerArgument(L)) {
        // Lua truth applies: only false, nil or an absent argument hides the layer, while the
        // number 0 shows it.
        layer->visible = lua_toboolean(L, 2) != 0;
    }
    return 0;
}

int GetLayerVisibility(lua_State* L) {
    const CLayer* layer = LayerArgument(L);
    // False means either a hidden layer or none at all; the null test also guards the read of
    // visible.
    return PushBoolean(L, layer != nullptr && layer->visible);
}

// A kind outside eCellType changes nothing: the suspend save refuses such a cell.
int SetCellType(lua_State* L) {
    CCell* cell = CellArgument(L, 1);
    const int kind = DungeonIntArgument(L, 3);
    // The range is tested on the plain integer before the cast. MaxCell is the bound and not a
    // kind itself, so the last kind accepted is MaxCell − 1.
    if (cell != nullptr && kind >= 0 && kind < eCellType::MaxCell) {
        cell->SetKind(static_cast<eCellType::Value>(kind));
    }
    return 0;
}

int GetCellType(lua_State* L) {
    const CCell* cell = CellArgument(L, 1);
    return PushInteger(L, cell != nullptr ? cell->GetKind() : -1);
}

// get_room_id(id) or get_room_id(x, y): the room index of the cell; −1 without a cell or object.
int GetRoomId(lua_State* L) {
    DungeonScriptWorld* world = DungeonCommand::WorldOf(L);
    // The argument count picks the form: get_room_id(7) asks for the object with id 7,
    // get_room_id(3, 5) for the cell at x 3, y 5. Any other count gives nil, unlike the −1 for a
    // lookup that finds nothing.
    const int arguments = lua_gettop(L);
    if (world == nullptr || (arguments != 1 && arguments != 2)) {
        lua_pushnil(L);
        return 1;
    }
    const CCell* cell = nullptr;
    if (arguments == 2) {
        cell = CellArgument(L, 1);
    } else if (const IGameObj* object = DungeonObjectArgument(L, *world, 1)) {
        // The object supplies only its position; the room index is read from the map's cell there,
        // as in the two-argument form.
        cell = world->map.GetCell(object->GetCellPosition().x, object->GetCellPosition().y);
    }
    return PushInteger(L, cell != nullptr ? cell->GetRoomIndex() : -1);
}

int PlayPandaemonium(lua_State* L) {
    if (DungeonScriptWorld* world = DungeonCommand::WorldOf(L)) {
        world->run.PlayPandaemonium();
    }
    return 0;
}

int PlayDungeonEffect(lua_State* L) {
    if (DungeonScriptWorld* world = DungeonCommand::WorldOf(L)) {
        // The effect number is passed on as the script counts it. The run subtracts 1, so 3 here
        // plays index 2; subtracting here too would shift it twice.
        world->run.PlayDungeonEffect(DungeonIntArgument(L, 1), DungeonIntArgument(L, 2));
    }
    return 0;
}

int StopDungeonEffect(lua_State* L) {
    if (DungeonScriptWorld* world = DungeonCommand::WorldOf(L)) {
        world->run.StopDungeonEffect();
    }
    return 0;
}

}  // namespace

// The null pair at the end is what stops DungeonCommand::Register, so new functions go above it.
const luaL_Reg kDungeonMapFunctions[] = {
    {"set_layer_priority", SetLayerPriority},
    {"get_layer_priority", GetLayerPriority},
    {"set_layer_visibility", SetLayerVisibility},
    {"get_layer_visibility", GetLayerVisibility},
    {"set_cell_type", SetCellType},
    {"get_cell_type", GetCellType},
    {"get_room_id", GetRoomId},
    {"play_pandaemonium", PlayPandaemonium},
    {"play_dungeon_effect", PlayDungeonEffect},
    {"stop_dungeon_effect", StopDungeonEffect},
    {nullptr, nullptr},
};
