#pragma once
// The player talks to an actor (type 2): the two turn to each other and the actor's talk script
// runs as a story scene, which the action lasts through.

#include <string>

#include "rules/action/Action.h"

class CActor;
class IEventHost;
struct LuaCoroutine;

class CTalkAction final : public CAction {
public:
    // `script`: the scene to run, else the actor's own talk script. The host gives the run's
    // scripts and story player and outlives the action.
    CTalkAction(CActor* player, CActor* actor, std::string script, IEventHost& host);
    ~CTalkAction() override;

    int GetType() const override { return ActionTalk; }
    bool Execute() override { return true; }
    // The two face each other; the scene starts (nothing more without a script).
    void Begin() override;
    // Finished once no scene runs.
    bool Update(float dt) override;
    void Finish() override;
    bool CanRunWithNext() const override { return false; }

private:
    void ReleaseCoroutine();

    CActor* player_;
    CActor* actor_;
    std::string script_;
    IEventHost& host_;
    LuaCoroutine* coroutine_ = nullptr;
    bool sceneStarted_ = false;
};
