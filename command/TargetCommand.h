#pragma once
// Bases of the commands that act on one map object (not owned; the object manager keeps removed
// objects in its graveyard until no command list can reach them). A command whose target is null
// finishes in its first update without doing anything.

#include "command/Command.h"
#include "map/GameObj.h"

class CTargetCommand : public CTimedCommand {
protected:
    explicit CTargetCommand(IGameObj* target) : target_(target) {}
    IGameObj* Target() const { return target_; }

private:
    IGameObj* target_;
};

// A command that changes its target once, at a time of its clock, and is then finished.
class CInstantCommand : public CTargetCommand {
public:
    bool Update(float dt) override;

protected:
    CInstantCommand(IGameObj* target, float time) : CTargetCommand(target), time_(time) {}
    virtual void Apply(IGameObj& target) = 0;

private:
    float time_;
};

// A command that moves a value of its target from a start time to an end time: nothing before the
// start, ApplyAt(progress 0..1) between, ApplyEnd at or after the end, which finishes it.
class CRangeCommand : public CTargetCommand {
public:
    bool Update(float dt) override;

protected:
    CRangeCommand(IGameObj* target, float startTime, float endTime)
        : CTargetCommand(target), startTime_(startTime), endTime_(endTime) {}
    virtual void ApplyAt(IGameObj& target, float progress) = 0;
    // The end value; by default the value at progress 1.
    virtual void ApplyEnd(IGameObj& target) { ApplyAt(target, 1); }

private:
    float startTime_;
    float endTime_;
};
