/*
 * Runs the life of a Lua state from set-up to teardown. Open does its set-up inside one protected
 * call, where the command sets are bound and registered and the coroutine table is made. Chunks
 * then run on the main state, while each coroutine gets its own thread, which stays alive through
 * its entry in that table. Close ends the state and drops the command sets too, so they must be
 * added again before another Open.
 */
#include "script/ScriptManager.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "script/LuaCall.h"
#include "script/LuaCommand.h"
#include "script/LuaSandbox.h"

namespace {

// The registry key of Lua.CoroutineData. The registry keeps the table for the manager even when a
// script replaces the global `Lua`.
const char kCoroutineDataKey = 0;

// The state's allocator: size 0 frees the block, any other size (re)allocates it.
void* Allocate(void*, void* block, std::size_t, std::size_t size) {
    // Lua expects null after a free, and realloc with size 0 does not promise that. A null block
    // with a size makes realloc act as malloc.
    if (size == 0) {
        std::free(block);
        return nullptr;
    }
    return std::realloc(block, size);
}

// Reached only by an error outside every protected call; Lua ends the process when it returns.
int Panic(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    ReportScriptError("unprotected Lua error", message != nullptr ? message : "(no message)");
    return 0;
}

void PushCoroutineData(lua_State* L) {
    lua_pushlightuserdata(L, const_cast<char*>(&kCoroutineDataKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
}

// The chunk name as a reader knows it, without Lua's "=" or "@" marker.
std::string_view ChunkLabel(const char* chunkName) {
    std::string_view label(chunkName);
    if (!label.empty() && (label.front() == '=' || label.front() == '@')) {
        label.remove_prefix(1);
    }
    return label;
}

// name -> calls global `name` when it is a function.
int CallGlobalIfFunction(lua_State* L) {
    // This lookup can run a metamethod of the globals table and raise an error, so it takes place
    // inside the protected call together with the function.
    lua_getglobal(L, lua_tostring(L, 1));
    if (lua_isfunction(L, -1)) {
        lua_call(L, 0, 0);
    }
    return 0;
}

// lua_cpcall passes a single pointer and discards results, so this record carries the manager in
// and the outcome back.
struct OpenRequest {
    ScriptManager* manager;
    bool commandsReady;
};

}  // namespace

ScriptManager::ScriptManager() {
    AddCommand(std::make_unique<LuaCommand>());
}

ScriptManager::~ScriptManager() {
    Close();
}

bool ScriptManager::AddCommand(std::unique_ptr<IScriptCommand> command) {
    if (command == nullptr || commandCount_ >= kMaxCommands) {
        return false;
    }
    // Only Open binds and registers sets, so one added while the state is open stays unknown to
    // its scripts.
    commands_[commandCount_++] = std::move(command);
    return true;
}

IScriptCommand* ScriptManager::GetCommand(int index) const {
    return index >= 0 && index < commandCount_ ? commands_[index].get() : nullptr;
}

bool ScriptManager::Open() {
    if (state_ != nullptr) {
        return false;
    }
    lua_State* L = lua_newstate(Allocate, this);
    if (L == nullptr) {
        return false;
    }
    lua_atpanic(L, Panic);
    // Set before the protected call because BindCommands and MakeCoroutineData work on state_.
    state_ = L;
    OpenRequest request{this, false};
    if (lua_cpcall(L, OpenInProtectedMode, &request) != 0) {
        const char* message = lua_tostring(L, -1);
        ReportScriptError("opening the script state", message != nullptr ? message : "(no message)");
    }
    // commandsReady is set as the last step of the set-up, so this one test covers a raised error
    // as well as a set that answered false.
    if (!request.commandsReady) {
        Close();
        return false;
    }
    lua_settop(L, 0);
    return true;
}

// Runs the set-up of Open under a protected call, so that a Lua error in it fails Open.
int ScriptManager::OpenInProtectedMode(lua_State* L) {
    auto* request = static_cast<OpenRequest*>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    lua_pushcfunction(L, luaopen_base);
    lua_call(L, 0, 0);
    RestrictLuaBaseLibrary(L);
    if (request->manager->BindCommands()) {
        request->manager->MakeCoroutineData();
        request->commandsReady = true;
    }
    return 0;
}

bool ScriptManager::BindCommands() {
    for (int i = 0; i < commandCount_; ++i) {
        // Bind comes first so that the object is already in the registry when the set's tables
        // appear. The first failure leaves the later sets untouched.
        if (!commands_[i]->Bind(state_) || !commands_[i]->Register(state_)) {
            return false;
        }
    }
    return true;
}

// A new empty Lua.CoroutineData, anchored in the registry; `Lua` is made when no set made it.
void ScriptManager::MakeCoroutineData() {
    lua_State* L = state_;
    lua_newtable(L);
    lua_pushlightuserdata(L, const_cast<char*>(&kCoroutineDataKey));
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_pushstring(L, LuaCommand::kName);
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushstring(L, LuaCommand::kName);
        lua_pushvalue(L, -2);
        lua_rawset(L, LUA_GLOBALSINDEX);
    }
    lua_pushstring(L, "CoroutineData");
    // The stack holds the new table, `Lua` and the key, so -3 is the new table here; after this
    // push, -3 is `Lua` for the rawset.
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 2);
}

void ScriptManager::Close() {
    if (state_ == nullptr) {
        return;
    }
    // The state goes before the command sets, since its registry still holds pointers to them and
    // closing it may run finalizers.
    lua_close(state_);
    state_ = nullptr;
    nextCoroutineIndex_ = 0;
    for (int i = 0; i < commandCount_; ++i) {
        commands_[i].reset();
    }
    commandCount_ = 0;
}

bool ScriptManager::OpenTableLibrary() {
    if (state_ == nullptr) {
        return false;
    }
    lua_pushcfunction(state_, luaopen_table);
    return CallLuaProtected(state_, 0, 0, "opening the table library");
}

bool ScriptManager::RunChunk(std::string_view source, const char* chunkName) {
    if (state_ == nullptr) {
        ReportScriptError(ChunkLabel(chunkName), "the script manager is closed");
        return false;
    }
    if (LoadLuaSourceChunk(state_, source.data(), source.size(), chunkName) != 0) {
        ReportScriptError(ChunkLabel(chunkName), lua_tostring(state_, -1));
        lua_pop(state_, 1);
        return false;
    }
    return CallLuaProtected(state_, 0, 0, ChunkLabel(chunkName));
}

LuaCoroutine* ScriptManager::CreateCoroutine() {
    if (state_ == nullptr) {
        return nullptr;
    }
    // The new thread stays on the main stack, safe from collection, until the table refers to it;
    // only then is it popped.
    lua_State* thread = lua_newthread(state_);
    PushCoroutineData(thread);
    int index = nextCoroutineIndex_;
    // The search never goes back: with 0 and 1 handed out and 0 released, the next coroutine still
    // gets 2. If a script has filled entry 2 itself, it gets 3 and the next search starts at 4.
    for (;; ++index) {
        lua_rawgeti(thread, -1, index);
        const bool free = lua_isnil(thread, -1);
        lua_pop(thread, 1);
        if (free) {
            break;
        }
    }
    lua_pushthread(thread);
    lua_rawseti(thread, -2, index);
    lua_settop(thread, 0);
    lua_pop(state_, 1);
    nextCoroutineIndex_ = index + 1;
    return new LuaCoroutine{thread, index};
}

void ScriptManager::ReleaseCoroutine(LuaCoroutine* coroutine) {
    if (coroutine == nullptr) {
        return;
    }
    if (state_ != nullptr) {
        PushCoroutineData(state_);
        lua_pushnil(state_);
        lua_rawseti(state_, -2, coroutine->index);
        lua_settop(coroutine->thread, 0);
        // This clears the whole main stack, so no caller may hold a ScopedLuaValue or other value
        // there across a release.
        lua_settop(state_, 0);
        // The collection may free the thread, so its stack is emptied beforehand and it is not
        // touched again.
        lua_gc(state_, LUA_GCCOLLECT, 0);
    }
    delete coroutine;
}

bool CallLuaGlobalIfFunction(LuaCoroutine* coroutine, const char* name) {
    if (coroutine == nullptr || name == nullptr) {
        return false;
    }
    lua_State* thread = coroutine->thread;
    // A suspended thread keeps its frames for the next resume, so no plain call may run on it.
    if (lua_status(thread) == LUA_YIELD) {
        ReportScriptError(name, "the coroutine is suspended in a resume");
        return false;
    }
    lua_pushcfunction(thread, CallGlobalIfFunction);
    lua_pushstring(thread, name);
    return CallLuaProtected(thread, 1, 0, name);
}
