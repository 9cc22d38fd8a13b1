#pragma once
// The shakes: of the dungeon camera, and of one object around wherever it stands meanwhile.

#include <array>

#include "command/TargetCommand.h"

class CDungeonCamera;

// Starts the camera's shake (amplitude in pixels, duration in seconds, swings per axis) at the delay.
class CCmdShakeCamera final : public CTimedCommand {
public:
    CCmdShakeCamera(CDungeonCamera* camera, float amplitude, float duration, int swings, float delay,
                    bool blocking)
        : camera_(camera),
          amplitude_(amplitude),
          duration_(duration),
          swings_(swings),
          delay_(delay),
          blocking_(blocking) {}
    int GetType() const override { return CmdShakeCamera; }
    bool IsBlocking() const override { return blocking_; }
    bool Update(float dt) override;

private:
    CDungeonCamera* camera_;
    float amplitude_;
    float duration_;
    int swings_;
    float delay_;
    bool blocking_;
};

// Swings the target around its position by the pulse wave on each axis. It removes the offset it
// added before adding the next, so a move made meanwhile by something else is kept, and it leaves no
// offset behind at its end. A period of 0 or less leaves its axis still.
class CCmdShake final : public CTargetCommand {
public:
    using Pair = std::array<float, 2>;

    CCmdShake(IGameObj* target, Pair amplitude, Pair period, Pair phase, float startTime, float endTime)
        : CTargetCommand(target),
          amplitude_(amplitude),
          period_(period),
          phase_(phase),
          startTime_(startTime),
          endTime_(endTime) {}
    int GetType() const override { return CmdShake; }
    bool Update(float dt) override;

private:
    float OffsetOnAxis(int axis, float elapsed) const;

    Pair amplitude_;
    Pair period_;
    Pair phase_;
    float startTime_;
    float endTime_;
    Pair offset_{0, 0};
};
