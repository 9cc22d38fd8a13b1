#pragma once
// The commands that set one value of their target at a time of their clock: facing, location,
// scale and rotation.

#include "command/TargetCommand.h"

// Sets an actor's facing (0..7); nothing on an object that is not an actor.
class CCmdSetDirection final : public CInstantCommand {
public:
    CCmdSetDirection(IGameObj* actor, int direction, float time)
        : CInstantCommand(actor, time), direction_(direction) {}
    int GetType() const override { return CmdSetDirection; }

private:
    void Apply(IGameObj& target) override;

    int direction_;
};

// Places the target at (x, y), or at the anchor object's position plus (x, y).
class CCmdSetLocation final : public CInstantCommand {
public:
    CCmdSetLocation(IGameObj* target, const IGameObj* anchor, float x, float y, float time)
        : CInstantCommand(target, time), anchor_(anchor), x_(x), y_(y) {}
    int GetType() const override { return CmdSetLocation; }

private:
    void Apply(IGameObj& target) override;

    const IGameObj* anchor_;
    float x_;
    float y_;
};

class CCmdSetScaling final : public CInstantCommand {
public:
    CCmdSetScaling(IGameObj* target, float scaleX, float scaleY, float time)
        : CInstantCommand(target, time), scaleX_(scaleX), scaleY_(scaleY) {}
    int GetType() const override { return CmdSetScaling; }

private:
    void Apply(IGameObj& target) override { target.SetScale(scaleX_, scaleY_); }

    float scaleX_;
    float scaleY_;
};

class CCmdSetRotation final : public CInstantCommand {
public:
    CCmdSetRotation(IGameObj* target, float angle, float time)
        : CInstantCommand(target, time), angle_(angle) {}
    int GetType() const override { return CmdSetRotation; }

private:
    void Apply(IGameObj& target) override { target.SetRotation(angle_); }

    float angle_;
};
