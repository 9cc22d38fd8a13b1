/*
 * Takes file loading and newproxy away from a Lua state and sends the remaining load functions
 * through one loader. load gathers its reader's pieces and loadstring takes its text whole; both
 * end in LoadLuaSourceChunk, which refuses precompiled input and prepares Shift-JIS text before
 * compiling, and ChunkOrNilAndMessage shapes what the script gets back.
 */
#include "script/LuaSandbox.h"

#include <string>

#include "script/ShiftJisSource.h"

namespace {

// load and loadstring answer nil and the message when a chunk does not load.
int ChunkOrNilAndMessage(lua_State* L, int status) {
    if (status == 0) {
        return 1;
    }
    // The message is on top; nil goes beneath it so the script receives nil first, then the
    // message.
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

int LoadString(lua_State* L) {
    std::size_t size = 0;
    const char* bytes = luaL_checklstring(L, 1, &size);
    const char* chunkName = luaL_optstring(L, 2, bytes);
    return ChunkOrNilAndMessage(L, LoadLuaSourceChunk(L, bytes, size, chunkName));
}

// load(reader [, name]): the pieces the reader returns up to nil or an empty string, as one chunk.
int Load(lua_State* L) {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    const char* chunkName = luaL_optstring(L, 2, "=(load)");
    lua_settop(L, 2);
    luaL_Buffer source;
    luaL_buffinit(L, &source);
    for (;;) {
        // The buffer may keep partial pieces on the stack, so the reader is fetched by its fixed
        // index 1.
        lua_pushvalue(L, 1);
        lua_call(L, 0, 1);
        if (lua_isnil(L, -1) || (lua_isstring(L, -1) != 0 && lua_objlen(L, -1) == 0)) {
            lua_pop(L, 1);
            break;
        }
        if (lua_isstring(L, -1) == 0) {
            return luaL_error(L, "reader function must return a string");
        }
        luaL_addvalue(&source);
    }
    luaL_pushresult(&source);
    std::size_t size = 0;
    const char* bytes = lua_tolstring(L, -1, &size);
    return ChunkOrNilAndMessage(L, LoadLuaSourceChunk(L, bytes, size, chunkName));
}

void SetGlobal(lua_State* L, const char* name, lua_CFunction function) {
    if (function != nullptr) {
        lua_pushcfunction(L, function);
    } else {
        lua_pushnil(L);
    }
    lua_setglobal(L, name);
}

}  // namespace

// Opening the base library after this call would put the original functions back.
void RestrictLuaBaseLibrary(lua_State* L) {
    SetGlobal(L, "loadfile", nullptr);
    SetGlobal(L, "dofile", nullptr);
    SetGlobal(L, "newproxy", nullptr);
    SetGlobal(L, "loadstring", LoadString);
    SetGlobal(L, "load", Load);
}

int LoadLuaSourceChunk(lua_State* L, const char* bytes, std::size_t size, const char* chunkName) {
    // Tested on the first byte of the assembled text, so a signature split between reader pieces
    // is still caught. An empty chunk has no byte to test and compiles to a function that does
    // nothing.
    if (size > 0 && bytes[0] == LUA_SIGNATURE[0]) {
        lua_pushfstring(L, "%s: precompiled chunks are refused", chunkName);
        return LUA_ERRSYNTAX;
    }
    const std::string source = ProtectShiftJisBackslashes(std::string_view(bytes, size));
    return luaL_loadbuffer(L, source.data(), source.size(), chunkName);
}
