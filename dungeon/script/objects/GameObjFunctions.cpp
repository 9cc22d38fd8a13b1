// The GameObj table: what every object of the floor shares (type, name, cells, sprite placement,
// tint, visibility and clips).

#include <algorithm>
#include <cstdint>

#include "dungeon/script/objects/ObjectScriptArgs.h"
#include "map/GameObj.h"

namespace {

// Functions in this table use only the common object interface, so an id of an actor or a floor
// item serves equally well.
int GetGameObjType(lua_State* L) {
    return AnswerObject(L, [L](const IGameObj& object) { return PushObjectInteger(L, object.GetObjType()); });
}

int GetName(lua_State* L) {
    return AnswerObject(L, [L](const IGameObj& object) {
        // Lua makes its own copy of the string, so the script's value does not depend on the
        // object living on.
        lua_pushstring(L, object.GetName());
        return 1;
    });
}

// The answer is a new table with the fields x and y on each call; a script that changes it does
// not move the object.
int GetPoints(lua_State* L) {
    return AnswerObject(L, [L](const IGameObj& object) {
        const TaPoint cell = object.GetCellPosition();
        return PushPair(L, "x", cell.x, "y", cell.y);
    });
}

int GetPrevPoints(lua_State* L) {
    return AnswerObject(L, [L](const IGameObj& object) {
        const TaPoint cell = object.GetPreviousCellPosition();
        return PushPair(L, "x", cell.x, "y", cell.y);
    });
}

// Both coordinates are written together, and a missing one reads as 0: set_center(id, 5) sets the
// anchor to 5, 0.
int SetCenter(lua_State* L) {
    return ChangeObject(
        L, [L](IGameObj& object) { object.SetAnchor(ObjectFloatArgument(L, 2), ObjectFloatArgument(L, 3)); });
}

int GetCenter(lua_State* L) {
    return AnswerObject(L, [L](const IGameObj& object) {
        return PushPair(L, "cx", object.GetAnchor()[0], "cy", object.GetAnchor()[1]);
    });
}

// Both factors must be passed. set_scaling(id, 2) does not scale evenly, since the missing second
// factor reads as 0.
int SetScaling(lua_State* L) {
    return ChangeObject(
        L, [L](IGameObj& object) { object.SetScale(ObjectFloatArgument(L, 2), ObjectFloatArgument(L, 3)); });
}

int GetScaling(lua_State* L) {
    return AnswerObject(L, [L](const IGameObj& object) {
        return PushPair(L, "sx", object.GetScale()[0], "sy", object.GetScale()[1]);
    });
}

int SetRotation(lua_State* L) {
    // The angle is handed on as read, with no wrapping or change of unit here, and GetRotation
    // likewise returns the object's own number.
    return ChangeObject(L, [L](IGameObj& object) { object.SetRotation(ObjectFloatArgument(L, 2)); });
}

int GetRotation(lua_State* L) {
    return AnswerObject(L, [L](const IGameObj& object) {
        lua_pushnumber(L, object.GetRotation());
        return 1;
    });
}

// Takes a Lua truth value, so the number 0 makes the object visible; pass false to hide it.
int SetVisibility(lua_State* L) {
    return ChangeObject(L, [L](IGameObj& object) { object.SetVisible(ObjectFlagArgument(L, 2)); });
}

int GetVisibility(lua_State* L) {
    return AnswerObject(L, [L](const IGameObj& object) { return PushObjectBoolean(L, object.IsVisible()); });
}

// Each component truncated to its byte; the first names the blue one, the second the red and the
// third the green, the order floor scripts are written in.
int SetColor(lua_State* L) {
    return ChangeObject(L, [L](IGameObj& object) {
        // The cast keeps the low eight bits and does not clamp: 255 stays 255, 256 becomes 0, 300
        // becomes 44 and −1 becomes 255.
        const auto byte = [L](int index) { return static_cast<std::uint8_t>(ObjectIntArgument(L, index)); };
        // The last two are swapped on the way: set_color(id, 10, 20, 30) calls SetTint(10, 30,
        // 20).
        object.SetTint(byte(2), byte(4), byte(3));
    });
}

// The opacity 0 .. 1 (held there) as a byte, rounded.
int SetAlpha(lua_State* L) {
    return ChangeObject(L, [L](IGameObj& object) {
        const float alpha = std::clamp(ObjectFloatArgument(L, 2), 0.0f, 1.0f);
        // Adding a half before the truncating cast rounds to the nearest step: 0.5 gives 127.5 +
        // 0.5 = 128. The clamp above keeps the result within 0 .. 255, as 1.0 gives 255.5 and is
        // cut to 255.
        object.SetAlpha(static_cast<int>(alpha * 255 + 0.5f));
    });
}

int GetAlpha(lua_State* L) {
    return AnswerObject(L, [L](const IGameObj& object) {
        // The divisor is a floating-point number so that the fraction survives. The opacity comes
        // back in steps of 1/255: a script that set 0.5 reads 128 / 255, about 0.502, and should
        // not compare for equality.
        lua_pushnumber(L, object.GetAlpha() / 255.0);
        return 1;
    });
}

int IsStopAnim(lua_State* L) {
    return AnswerObject(
        L, [L](const IGameObj& object) { return PushObjectBoolean(L, object.IsMotionFinished()); });
}

int GetPrevAnim(lua_State* L) {
    return AnswerObject(
        L, [L](const IGameObj& object) { return PushObjectInteger(L, object.GetPreviousMotion()); });
}

// The clip number is not checked here; whatever the argument rounds to reaches the object, and a
// missing one asks for clip 0.
int SetAnim(lua_State* L) {
    return ChangeObject(L, [L](IGameObj& object) { object.SetMotion(ObjectIntArgument(L, 2)); });
}

int GetAnim(lua_State* L) {
    return AnswerObject(L, [L](const IGameObj& object) { return PushObjectInteger(L, object.GetMotion()); });
}

// As with SetAnim, the number is passed on unchecked, and a missing argument reads as 0.
int SetNextAnim(lua_State* L) {
    return ChangeObject(L, [L](IGameObj& object) { object.SetNextMotion(ObjectIntArgument(L, 2)); });
}

int GetNextAnim(lua_State* L) {
    return AnswerObject(L,
                        [L](const IGameObj& object) { return PushObjectInteger(L, object.GetNextMotion()); });
}

}  // namespace

// The only list behind the GameObj table. Registration walks it up to the null name, so new
// entries belong above that one.
const luaL_Reg kGameObjFunctions[] = {
    {"get_gameobj_type", GetGameObjType},
    {"get_name", GetName},
    {"get_points", GetPoints},
    {"get_prev_points", GetPrevPoints},
    {"set_center", SetCenter},
    {"get_center", GetCenter},
    {"set_scaling", SetScaling},
    {"get_scaling", GetScaling},
    {"set_rotation", SetRotation},
    {"get_rotation", GetRotation},
    {"set_visibility", SetVisibility},
    {"get_visibility", GetVisibility},
    {"set_color", SetColor},
    {"set_alpha", SetAlpha},
    {"get_alpha", GetAlpha},
    {"is_stop_anim", IsStopAnim},
    {"get_prev_anim", GetPrevAnim},
    {"set_anim", SetAnim},
    {"get_anim", GetAnim},
    {"set_next_anim", SetNextAnim},
    {"get_next_anim", GetNextAnim},
    {nullptr, nullptr},
};
