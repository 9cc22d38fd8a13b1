#pragma once
// A map or actor event (type 3) run in turn with the other actions: every step of the action is the
// event's own (prepared when pushed, started when its batch begins, polled until finished, ended).
// With a partner, the actor and the partner turn to face each other as it begins.

#include <memory>

#include "rules/action/Action.h"
#include "rules/event/EventImpl.h"

class CActor;

class CEventAction final : public CAction {
public:
    CEventAction(CActor* actor, std::unique_ptr<IEventImpl> event, IGameObj* partner);

    int GetType() const override { return ActionEvent; }
    // The event prepares itself; false when it has nothing to present.
    bool Execute() override;
    void Begin() override;
    bool Update(float dt) override;
    void Finish() override;
    bool CanRunWithNext() const override { return false; }

private:
    CActor* actor_;
    std::unique_ptr<IEventImpl> event_;
    IGameObj* partner_;
};
