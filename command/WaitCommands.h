#pragma once
// The pause of a command list and the visibility switch.

#include "command/TargetCommand.h"

// A pause; with the blocking flag the barrier that ends a group. It counts its wait down and is
// finished in the update whose dt reaches what is left after subtracting it, one update before the
// clock would reach the wait; a wait of 0 is finished in its first update.
class CCmdWait final : public ICommand {
public:
    CCmdWait(bool blocking, float wait) : blocking_(blocking), remaining_(wait) {}
    int GetType() const override { return CmdWait; }
    bool IsBlocking() const override { return blocking_; }
    bool Update(float dt) override;

private:
    bool blocking_;
    float remaining_;
};

// Shows or hides the target at the delay.
class CCmdSetVisibility final : public CInstantCommand {
public:
    CCmdSetVisibility(IGameObj* target, bool visible, float delay)
        : CInstantCommand(target, delay), visible_(visible) {}
    int GetType() const override { return CmdSetVisibility; }

private:
    void Apply(IGameObj& target) override { target.SetVisible(visible_); }

    bool visible_;
};
