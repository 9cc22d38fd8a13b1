#pragma once
// The command set of the animation scripts: the table AnimSys, through which the chunks of the
// animation packages build the clips of the animation system. Clips and images pass to the scripts
// as light userdata; a reference that is not a live clip or image of the system is ignored (nil or
// no effect).

#include "script/ScriptCommand.h"

class AnimationSystem;

class AnimationCommand final : public ScriptCommandBase<AnimationCommand> {
public:
    static constexpr const char* kName = "AnimationCommand";

    // The system outlives the command set.
    explicit AnimationCommand(AnimationSystem& system) : system_(system) {}
    // Creates the global table AnimSys with its 17 functions.
    bool Register(lua_State* L) override;

    // The system of the set bound in the state, or null.
    static AnimationSystem* SystemOf(lua_State* L);

private:
    AnimationSystem& system_;
};
