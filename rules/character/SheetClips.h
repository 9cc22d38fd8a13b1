#pragma once
// The endless walk clips characters draw from a sheet of their own: 170 × 170 frames, six by six.

#include <vector>

#include "actor/ActorClips.h"

// A looping clip of the sheet frames (counted modulo the sheet's 36) at the rate.
ClipRecord SheetWalkClip(const std::vector<int>& frames, int fps);
// A pose played once from the texture page: sheet frames 0 … frameCount − 1 at the rate.
ClipRecord SheetPoseClip(int page, int frameCount, int fps);
