/*
 * Passes the commands' cut-in calls straight to the cut-in manager.
 */
#include "command/CutInCommandSeam.h"

#include "talos/Graphics/CutInManager.h"

void CCutInCommandSeam::Play(int cutIn) {
    cutIns_.Load(cutIn);
}

bool CCutInCommandSeam::IsFinished() const {
    return cutIns_.IsFinished();
}
