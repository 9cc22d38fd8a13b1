#pragma once
// What the scripts may not do: reach files, make userdata, or load precompiled chunks (whose
// loader Lua 5.1 does not verify).

#include <cstddef>
#include <lua.hpp>

// Removes loadfile, dofile and newproxy from the globals and replaces load and loadstring by
// versions that refuse precompiled chunks. Run once on a state whose base library is open.
void RestrictLuaBaseLibrary(lua_State* L);

// Loads source text as one chunk, as luaL_loadbuffer does: 0 with the chunk's function pushed, or
// an error code with the message pushed. A chunk that starts with the precompiled signature is
// refused with LUA_ERRSYNTAX.
int LoadLuaSourceChunk(lua_State* L, const char* bytes, std::size_t size, const char* chunkName);
