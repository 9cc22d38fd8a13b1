#pragma once
// The short lunges of an actor along its facing: the possession dash and the rush of an attack pose.

#include <array>

#include "command/TargetCommand.h"

// After its delay, the actor dashes 110 pixels (per axis) from the base point along its facing on a
// fixed distance curve of ten steps at 20 steps per second, and stays there.
class CCmdPossessionMove final : public CTargetCommand {
public:
    CCmdPossessionMove(IGameObj* actor, float delay, float baseX, float baseY)
        : CTargetCommand(actor), delay_(delay), base_{baseX, baseY} {}
    int GetType() const override { return CmdLunge; }
    bool Update(float dt) override;

private:
    float delay_;
    std::array<float, 2> base_;
    float stepClock_ = 0;
    int step_ = 0;
};

// From its start time, the actor lunges forward and back along its facing for 0.5 s and ends at the
// point where it started. While the player rushes, the camera stops following it.
class CCmdRushMove final : public CTargetCommand {
public:
    static constexpr float kDuration = 0.5f;

    CCmdRushMove(IGameObj* actor, float startTime) : CTargetCommand(actor), startTime_(startTime) {}
    int GetType() const override { return CmdLunge; }
    void Start() override;
    bool Update(float dt) override;
    void Finish() override;

private:
    bool IsPlayer() const;

    float startTime_;
    std::array<float, 2> base_{0, 0};
};
