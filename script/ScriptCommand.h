#pragma once
// Command sets: the objects through which scripts reach the game. A script manager binds each set
// (its object stored as a light userdata under the set's global name) and lets it register its Lua
// tables; the tables' handlers fetch their object back from that global.

#include <lua.hpp>

#include "talos/Thread/CriticalSection.h"

class IScriptCommand {
public:
    // Stores the command object in the state's globals under GetName(); false on failure.
    virtual bool Bind(lua_State* L) = 0;
    // Creates the set's Lua tables in the state; false on failure. It runs in a protected call, where a
    // Lua error fails the manager's Open (and skips the C++ frames in between: hold no RAII objects).
    virtual bool Register(lua_State* L) = 0;
    virtual ~IScriptCommand() = default;
    // The global name of the command object.
    virtual const char* GetName() const = 0;
};

// The base of every command class T, which names its global in `static constexpr const char*
// kName`. Every object of T shares one lock, held while its global is stored or fetched.
template <typename T>
class ScriptCommandBase : public IScriptCommand {
public:
    bool Bind(lua_State* L) override {
        lua_pushstring(L, T::kName);
        lua_pushlightuserdata(L, static_cast<T*>(this));
        Talos::Thread::TaCriticalLock lock(StaticLock());
        lua_rawset(L, LUA_GLOBALSINDEX);
        return true;
    }

    const char* GetName() const override { return T::kName; }

protected:
    // The command object bound in the state, as a handler fetches it; null when the global holds no
    // light userdata (a script overwrote it), so a handler never acts on a forged object.
    static T* Fetch(lua_State* L) {
        lua_pushstring(L, T::kName);
        void* object = nullptr;
        {
            Talos::Thread::TaCriticalLock lock(StaticLock());
            lua_rawget(L, LUA_GLOBALSINDEX);
            if (lua_islightuserdata(L, -1)) {
                object = lua_touserdata(L, -1);
            }
        }
        lua_pop(L, 1);
        return static_cast<T*>(object);
    }

private:
    static Talos::Thread::TaCriticalSection& StaticLock() {
        static Talos::Thread::TaCriticalSection lock;
        return lock;
    }
};
