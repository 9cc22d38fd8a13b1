#include "script/LuaEnum.h"

namespace {

// Sets global `name` to a new table of the members (values[i], or i when values is null) and the
// count. The global is set raw, so a script's metatable on the globals cannot intervene.
void SetEnumGlobal(lua_State* L, const char* name, const char* const* names, const int* values, int size,
                   const char* countName, int count) {
    lua_pushstring(L, name);
    lua_createtable(L, 0, size + 1);
    for (int i = 0; i < size; ++i) {
        lua_pushinteger(L, values != nullptr ? values[i] : i);
        lua_setfield(L, -2, names[i]);
    }
    lua_pushinteger(L, count);
    lua_setfield(L, -2, countName);
    lua_rawset(L, LUA_GLOBALSINDEX);
}

}  // namespace

void RegisterLuaEnum(const char* name, lua_State* L, const char* maxName, int count,
                     const char* const* names) {
    SetEnumGlobal(L, name, names, nullptr, count, maxName, count);
}

void RegisterLuaFlags(const char* name, const int* values, lua_State* L, const char* maxName, int count,
                      const char* const* names) {
    SetEnumGlobal(L, name, names, values, count, maxName, count);
}

void RegisterLuaEnumTable(lua_State* L, const LuaEnumTable& table) {
    SetEnumGlobal(L, table.name, table.names, table.values, table.size, table.countName, table.count);
}
