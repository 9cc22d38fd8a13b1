#pragma once
// The story-scene player as the floor phases use it: a floor's prologue and epilogue start on it
// when it is ready; while a scene runs it owns the screen and the input and the floor waits, giving
// it the real frame time. A visit without a story player runs those functions as plain calls.

struct LuaCoroutine;

class IStoryPlayer {
public:
    virtual ~IStoryPlayer() = default;
    // Whether a scene may start now.
    virtual bool IsReady() const = 0;
    // Starts the global function as a scene on the coroutine; true while the scene keeps running,
    // false when it ended (or failed) during its first run.
    virtual bool StartScene(LuaCoroutine& coroutine, const char* name) = 0;
    virtual bool IsSceneRunning() const = 0;
    // Once a frame while a scene runs, with the frame time unscaled.
    virtual void Update(float dt) = 0;
};
