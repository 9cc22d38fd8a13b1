#pragma once
// The script manager: one Lua 5.1 state, the command sets that expose the game to its scripts, and
// the registry of its coroutines. Scripts get only the base library (with its coroutine table) and,
// when the user asks for it, the table library; no files, no io, os or debug, no precompiled chunks.

#include <array>
#include <lua.hpp>
#include <memory>
#include <string_view>

#include "script/ScriptCommand.h"

// A coroutine of a manager: its Lua thread, kept alive by entry `index` of Lua.CoroutineData.
struct LuaCoroutine {
    lua_State* thread;
    int index;
};

class ScriptManager {
public:
    static constexpr int kMaxCommands = 16;

    // A closed manager holding one command set, a new LuaCommand.
    ScriptManager();
    ScriptManager(const ScriptManager&) = delete;
    ScriptManager& operator=(const ScriptManager&) = delete;
    // Closes the manager.
    virtual ~ScriptManager();

    // Appends a command set while fewer than kMaxCommands are held; false (and the set is deleted)
    // when the manager is full or the set is null.
    bool AddCommand(std::unique_ptr<IScriptCommand> command);

    // Creates the state, opens the base library, binds and registers every command set in order and
    // makes Lua.CoroutineData. False when a state exists already (nothing changes), and false after
    // closing the manager when the state cannot be made or a set's Bind or Register fails.
    bool Open();
    // Closes the state, resets the coroutine index and frees every command set. Nothing when closed.
    void Close();

    // Opens the table library (the users of a manager do so right after Open); false when closed.
    bool OpenTableLibrary();

    // Loads `source` as one chunk and runs it in protected mode, keeping its globals. False, with the
    // failure reported, when the manager is closed, the chunk is precompiled or does not load, or it
    // raises an error.
    bool RunChunk(std::string_view source, const char* chunkName = "=?");

    // A new coroutine stored at the first free index of Lua.CoroutineData from the next coroutine
    // index on; null when the manager is closed.
    LuaCoroutine* CreateCoroutine();
    // Drops the coroutine's entry, empties both stacks, collects garbage and frees the record.
    // Nothing for null; only the record is freed when the manager has been closed since.
    void ReleaseCoroutine(LuaCoroutine* coroutine);

    lua_State* GetState() const { return state_; }
    bool IsOpen() const { return state_ != nullptr; }
    int GetCommandCount() const { return commandCount_; }
    IScriptCommand* GetCommand(int index) const;

private:
    static int OpenInProtectedMode(lua_State* L);
    bool BindCommands();
    void MakeCoroutineData();

    lua_State* state_ = nullptr;
    int nextCoroutineIndex_ = 0;
    std::array<std::unique_ptr<IScriptCommand>, kMaxCommands> commands_;
    int commandCount_ = 0;
};

// On the coroutine's thread: calls global `name` with no arguments and no results when it is a
// function (a plain protected call, not a resume), otherwise does nothing. A raised error is
// reported with its traceback and the answer is false; the state stays usable.
bool CallLuaGlobalIfFunction(LuaCoroutine* coroutine, const char* name);
