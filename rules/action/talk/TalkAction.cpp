/*
 * Turns the player and the actor to each other, starts the talk script in a coroutine of its own
 * and waits until the story player is idle. The coroutine belongs to this action from Begin until
 * it is released, either in Finish or in the destructor if the action is dropped earlier.
 */
#include "rules/action/talk/TalkAction.h"

#include <vector>

#include "actor/Actor.h"
#include "map/DirectionType.h"
#include "rules/event/EventHost.h"
#include "script/ScriptArg.h"
#include "script/ScriptManager.h"

namespace {

void FaceTowards(CActor& actor, int direction) {
    // The mask lets callers pass direction + 4 unreduced: 5 + 4 = 9 becomes 1.
    actor.GetStatus().facing = static_cast<std::uint8_t>(direction & 7);
    actor.ChangeMotion(actor.GetStatus().facing);
}

}  // namespace

CTalkAction::CTalkAction(CActor* player, CActor* actor, std::string script, IEventHost& host)
    : CAction(player), player_(player), actor_(actor), script_(std::move(script)), host_(host) {}

CTalkAction::~CTalkAction() {
    ReleaseCoroutine();
}

void CTalkAction::Begin() {
    CAction::Begin();
    const TaPoint from = player_->GetCellPosition();
    const TaPoint to = actor_->GetCellPosition();
    const int direction =
        VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y));
    FaceTowards(*player_, direction);
    FaceTowards(*actor_, direction + 4);
    ScriptManager* scripts = host_.GetScripts();
    IStoryPlayer* story = host_.GetStory();
    // Leaving early keeps sceneStarted_ false, so the first Update ends the action.
    if (scripts == nullptr || story == nullptr) {
        return;
    }
    coroutine_ = scripts->CreateCoroutine();
    // A script given to the constructor takes precedence over the actor's own.
    const std::string script = !script_.empty() ? script_ : actor_->GetTalkScript();
    if (coroutine_ == nullptr || script.empty()) {
        return;
    }
    // The scene receives the id of the actor spoken to as its only argument.
    const std::vector<ScriptArg> arguments{ScriptArg::OfInteger(actor_->GetId())};
    sceneStarted_ = story->StartScene(arguments, coroutine_, script.c_str());
}

bool CTalkAction::Update(float) {
    const IStoryPlayer* story = host_.GetStory();
    return !sceneStarted_ || story == nullptr || story->IsIdle();
}

void CTalkAction::Finish() {
    ReleaseCoroutine();
    CAction::Finish();
}

void CTalkAction::ReleaseCoroutine() {
    if (coroutine_ != nullptr) {
        if (ScriptManager* scripts = host_.GetScripts()) {
            scripts->ReleaseCoroutine(coroutine_);
        }
    }
    // Cleared so that the destructor's call after Finish does not release the coroutine twice.
    coroutine_ = nullptr;
}
