/*
 * Waits for the delay, then calls Act and finishes.
 */
#include "command/Command.h"

bool CDelayedCommand::Update(float dt) {
    if (Tick(dt) < delay_) {
        return false;
    }
    Act();
    return true;
}
