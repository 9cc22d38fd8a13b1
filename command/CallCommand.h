#pragma once
// The command that runs a deferred call into the game state when the picture reaches its delay. It
// owns the call: Finish deletes it after its one run, and a command deleted before its time deletes
// it without running it.

#include <memory>

#include "command/Command.h"
#include "talos/System/Delegator.h"

class CCmdCallFunction final : public CTimedCommand {
public:
    CCmdCallFunction(Delegator* call, float delay) : call_(call), delay_(delay) {}
    int GetType() const override { return CmdCallFunction; }
    bool Update(float dt) override;
    void Finish() override { call_.reset(); }

private:
    std::unique_ptr<Delegator> call_;
    float delay_;
};
