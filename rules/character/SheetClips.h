#pragma once
// The endless walk clips characters draw from a sheet of their own: 170 × 170 frames, six by six.

#include <vector>

#include "actor/ActorClips.h"

class CActor;

// A looping clip of the sheet frames (counted modulo the sheet's 36) at the rate.
ClipRecord SheetWalkClip(const std::vector<int>& frames, int fps);
// A skill pose: the figure facing South swings through its four poses and back, once, at the rate.
ClipRecord SouthPoseClip(int fps);
// The seconds one play of the actor's clip lasts (its frames over its rate); 0 without the clip.
float ClipSeconds(const CActor& actor, int clip);
// A pose played once from the texture page: sheet frames 0 … frameCount − 1 at the rate.
ClipRecord SheetPoseClip(int page, int frameCount, int fps);
