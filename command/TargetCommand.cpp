/*
 * Both updates finish on a null target before the clock advances; otherwise Tick moves it.
 */
#include "command/TargetCommand.h"

bool CInstantCommand::Update(float dt) {
    if (Target() == nullptr) {
        return true;
    }
    if (Tick(dt) < time_) {
        return false;
    }
    Apply(*Target());
    return true;
}

bool CRangeCommand::Update(float dt) {
    if (Target() == nullptr) {
        return true;
    }
    const float clock = Tick(dt);
    if (clock < startTime_) {
        return false;
    }
    // Testing the end first keeps the divisor below positive, even when start equals end.
    if (clock >= endTime_) {
        ApplyEnd(*Target());
        return true;
    }
    ApplyAt(*Target(), (clock - startTime_) / (endTime_ - startTime_));
    return false;
}
