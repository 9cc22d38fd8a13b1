#pragma once
// The story-scene player as the run uses it: a floor's prologue and epilogue, script events and talks
// start their functions on it as scenes. While a scene runs it owns the screen and the input and the
// run gives it the real frame time. A visit without a ready player starts no scene: script events and
// talks then finish at once, the prologue is skipped and the epilogue runs as a plain call.

#include <vector>

#include "script/ScriptArg.h"

struct LuaCoroutine;

class IStoryPlayer {
public:
    virtual ~IStoryPlayer() = default;
    // Whether a scene may start now.
    virtual bool IsReady() const = 0;
    // Starts the global function `name` on the coroutine with the arguments when the player is ready;
    // false when no scene runs afterwards (not ready, no such function, or it ended or failed during
    // its first run).
    virtual bool StartScene(const std::vector<ScriptArg>& arguments, LuaCoroutine* coroutine,
                            const char* name) = 0;
    // True while no scene runs.
    virtual bool IsIdle() const = 0;
    // Once a frame while a scene runs, with the frame time unscaled.
    virtual void Update(float dt) = 0;
    // Once a frame while a scene runs: the scene over the floor's status panel.
    virtual void Draw() = 0;
    // The graphics device is lost: the scene's textures are given back until it is reset.
    virtual void OnDeviceLost() = 0;
    virtual void OnDeviceReset() = 0;
};
