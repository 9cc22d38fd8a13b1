#pragma once
// A CallScript event: the record's function runs as a story scene on a coroutine of its own, with
// the arguments of its mode.

#include "rules/event/EventImpl.h"

class ScriptEvent final : public IEventImpl {
public:
    using IEventImpl::IEventImpl;
    // Releases the coroutine.
    ~ScriptEvent() override;

    // Takes the run's script manager and story player; true.
    bool Begin() override;
    // Starts the scene when the record names a function of the scripts; otherwise nothing.
    void Start() override;
    // Once the scene has ended, at once when none started.
    bool IsFinished(float dt) override;
    void End() override;

private:
    std::vector<ScriptArg> ArgumentsOfMode() const;
    void ReleaseCoroutine();

    ScriptManager* scripts_ = nullptr;
    IStoryPlayer* story_ = nullptr;
    LuaCoroutine* coroutine_ = nullptr;
    bool started_ = false;
};
