#pragma once
// The commands that play an animation clip of their target through its motion operations: a given
// clip, an actor's attack or hurt pose for its facing, and its standing pose.

#include "command/TargetCommand.h"

// Selects a clip at the delay. Without the wait flag it is finished in that update; with it (which
// also makes it blocking) it is finished once the target reports its motion finished.
class CClipCommand : public CTargetCommand {
public:
    bool IsBlocking() const override { return wait_; }
    bool Update(float dt) override;

protected:
    CClipCommand(IGameObj* target, bool wait, float delay)
        : CTargetCommand(target), wait_(wait), delay_(delay) {}
    // False when the command cannot play on the target at all (it then finishes at once).
    virtual bool Accepts(const IGameObj&) const { return true; }
    // The clip to select when the command acts; −1 keeps the current one.
    virtual int ChooseClip(const IGameObj& target) const = 0;

private:
    bool wait_;
    float delay_;
    bool started_ = false;
};

class CCmdPlayAnim final : public CClipCommand {
public:
    CCmdPlayAnim(IGameObj* target, int clip, bool wait, float delay)
        : CClipCommand(target, wait, delay), clip_(clip) {}
    int GetType() const override { return CmdPlayAnim; }

private:
    int ChooseClip(const IGameObj&) const override { return clip_; }

    int clip_;
};

// The attack pose of an actor's clip table: facing + offset.
class CCmdAttackAnim final : public CClipCommand {
public:
    CCmdAttackAnim(IGameObj* actor, bool wait, float delay, int clipOffset)
        : CClipCommand(actor, wait, delay), clipOffset_(clipOffset) {}
    int GetType() const override { return CmdAttackAnim; }

private:
    bool Accepts(const IGameObj& target) const override;
    int ChooseClip(const IGameObj& target) const override;

    int clipOffset_;
};

// The hurt pose: clip 16 + facing, or the sleeping clip 24 while the actor sleeps (not selected
// again when it is already current).
class CCmdDamageAnim final : public CClipCommand {
public:
    static constexpr int kHurtClip = 16;
    static constexpr int kSleepingHurtClip = 24;

    CCmdDamageAnim(IGameObj* actor, bool wait, float delay) : CClipCommand(actor, wait, delay) {}
    int GetType() const override { return CmdDamageAnim; }

private:
    bool Accepts(const IGameObj& target) const override;
    int ChooseClip(const IGameObj& target) const override;
};

// Back to the standing pose at the delay; with only-if-alive an actor without hit points keeps its
// pose (its down pose after a killing hit). Finished at once on an object that is not an actor.
class CCmdIdleAnim final : public CTargetCommand {
public:
    CCmdIdleAnim(IGameObj* actor, float delay, bool onlyIfAlive)
        : CTargetCommand(actor), delay_(delay), onlyIfAlive_(onlyIfAlive) {}
    int GetType() const override { return CmdIdleAnim; }
    bool Update(float dt) override;

private:
    float delay_;
    bool onlyIfAlive_;
};
