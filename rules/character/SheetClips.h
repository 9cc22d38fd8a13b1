#pragma once
// The clips characters draw from sheets of their own: 170 × 170 frames, six by six.

#include <vector>

#include "actor/ActorClips.h"

// A looping clip of the sheet frames (counted modulo the sheet's 36) at the rate.
ClipRecord SheetWalkClip(const std::vector<int>& frames, int fps);
// A clip played once of the frames of one page of the sheet, at the rate.
ClipRecord SheetPoseClip(const std::vector<int>& frames, int fps, int page);
// One play of the south-facing walk poses, out and back, as a casting pose, at the rate.
ClipRecord SheetCastingClip(int fps);
