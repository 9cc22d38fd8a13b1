#pragma once
// Command sets: the objects through which scripts reach the game. A script manager binds each set
// (its object stored as a light userdata in the state's registry, where no script reaches it) and
// lets it register its Lua tables; the tables' handlers fetch their object back from there, so a
// script can neither forge nor swap the object a handler acts on.

#include <lua.hpp>

#include "talos/Thread/CriticalSection.h"

class IScriptCommand {
public:
    // Stores the command object in the state's registry under a key of its class; false on failure.
    virtual bool Bind(lua_State* L) = 0;
    // Creates the set's Lua tables in the state; false on failure. It runs in a protected call, where a
    // Lua error fails the manager's Open (and skips the C++ frames in between: hold no RAII objects).
    virtual bool Register(lua_State* L) = 0;
    virtual ~IScriptCommand() = default;
    // The name of the command set.
    virtual const char* GetName() const = 0;
};

// The base of every command class T, which names its set in `static constexpr const char* kName`.
// Every object of T shares one lock, held while its object is stored or fetched.
template <typename T>
class ScriptCommandBase : public IScriptCommand {
public:
    bool Bind(lua_State* L) override {
        Store(L, static_cast<T*>(this));
        return true;
    }
    // Takes the object bound in the state out of it, before the object goes while the state stays.
    static void Unbind(lua_State* L) { Store(L, nullptr); }

    const char* GetName() const override { return T::kName; }

protected:
    // The command object bound in the state, as a handler fetches it; null when none is bound.
    static T* Fetch(lua_State* L) {
        lua_pushlightuserdata(L, RegistryKey());
        void* object = nullptr;
        {
            Talos::Thread::TaCriticalLock lock(StaticLock());
            lua_rawget(L, LUA_REGISTRYINDEX);
            if (lua_islightuserdata(L, -1)) {
                object = lua_touserdata(L, -1);
            }
        }
        lua_pop(L, 1);
        return static_cast<T*>(object);
    }

private:
    // The registry key of class T: an address no other class shares.
    static void* RegistryKey() {
        static char key;
        return &key;
    }
    static void Store(lua_State* L, T* object) {
        lua_pushlightuserdata(L, RegistryKey());
        if (object != nullptr) {
            lua_pushlightuserdata(L, object);
        } else {
            lua_pushnil(L);
        }
        Talos::Thread::TaCriticalLock lock(StaticLock());
        lua_rawset(L, LUA_REGISTRYINDEX);
    }

    static Talos::Thread::TaCriticalSection& StaticLock() {
        static Talos::Thread::TaCriticalSection lock;
        return lock;
    }
};
