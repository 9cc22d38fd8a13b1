#pragma once
// Protected calls into Lua. Every chunk and script function the game runs goes through here, so a
// failing script is reported and skipped instead of ending the process.

#include <lua.hpp>
#include <string>
#include <string_view>

// Calls the function lying below its `argumentCount` arguments on L's stack, in protected mode
// with a stack traceback. Answers true with `resultCount` results in place of the function and its
// arguments; on an error reports it under `context`, leaves nothing in their place and answers false.
bool CallLuaProtected(lua_State* L, int argumentCount, int resultCount, std::string_view context);

// Writes a script failure to standard error as one UTF-8 line ("context: message"); the message is
// Shift-JIS, as the scripts' own texts are.
void ReportScriptError(std::string_view context, std::string_view message);
// The line of the last script failure ReportScriptError wrote in this process; empty when none.
std::string LastScriptError();
