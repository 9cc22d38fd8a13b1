/*
 * Runs a script function as a story scene. Begin fetches the script manager and story player and
 * has to come before Start, which creates the coroutine and hands it over; IsFinished waits for
 * the player to go idle, and End or the destructor gives the coroutine back.
 */
#include "dungeon/event/ScriptEvent.h"

#include <string>

#include "script/ScriptManager.h"
#include "script/enums/DungeonEnums.h"

namespace {

// A missing global reads as nil and fails the test. The pop leaves the Lua stack as it was found.
bool IsGlobalFunction(lua_State* L, const std::string& name) {
    lua_getglobal(L, name.c_str());
    const bool function = lua_isfunction(L, -1);
    lua_pop(L, 1);
    return function;
}

}  // namespace

ScriptEvent::~ScriptEvent() {
    ReleaseCoroutine();
}

bool ScriptEvent::Begin() {
    scripts_ = host_.GetScripts();
    story_ = host_.GetStory();
    return true;
}

void ScriptEvent::Start() {
    if (scripts_ == nullptr || story_ == nullptr) {
        return;
    }
    coroutine_ = scripts_->CreateCoroutine();
    const std::string name(record_.GetFunctionName());
    // A coroutine created before this return stays held until End or the destructor releases it.
    if (coroutine_ == nullptr || name.empty() || !IsGlobalFunction(coroutine_->thread, name)) {
        return;
    }
    if (record_.mode != eEventMode::Actor) {
        host_.Interrupt(object_);
    }
    host_.RefreshMotion(object_);
    started_ = story_->StartScene(ArgumentsOfMode(), coroutine_, name.c_str());
}

std::vector<ScriptArg> ScriptEvent::ArgumentsOfMode() const {
    switch (record_.mode) {
        case eEventMode::TakeExp:
            return {ScriptArg::OfInteger(record_.argumentC), ScriptArg::OfInteger(record_.argumentD)};
        case eEventMode::TakeItem:
        case eEventMode::UseItem:
        case eEventMode::EquipItem:
            return {ScriptArg::OfInteger(record_.argumentA), ScriptArg::OfInteger(record_.argumentB)};
        default:
            return {};
    }
}

bool ScriptEvent::IsFinished(float) {
    // started_ can only be true after Start found a story player, so testing it first keeps a null
    // story_ from being dereferenced.
    return !started_ || story_->IsIdle();
}

void ScriptEvent::End() {
    ReleaseCoroutine();
}

void ScriptEvent::ReleaseCoroutine() {
    if (coroutine_ != nullptr && scripts_ != nullptr) {
        scripts_->ReleaseCoroutine(coroutine_);
    }
    // Clearing the pointer lets End and the destructor both come here without releasing twice.
    coroutine_ = nullptr;
}
