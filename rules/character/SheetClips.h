#pragma once
// The clips characters draw from sheets of their own: 170 × 170 frames, six by six.

#include <vector>

#include "actor/ActorClips.h"

class CActor;

// The page of a figure's own cycle sheet, 36 frames of which any eight in a row (counted modulo 36)
// play smoothly back and forth: the guards' watch and Ulvana's Rank06 walk.
inline constexpr int kCycleSheetPage = 1;

// A looping clip of the sheet frames (counted modulo the sheet's 36) at the rate, from the page.
ClipRecord SheetWalkClip(const std::vector<int>& frames, int fps, int page = 0);
// A skill pose: the figure facing South swings through its four poses and back, once, at the rate.
ClipRecord SouthPoseClip(int fps);
// The seconds one play of the actor's clip lasts (its frames over its rate); 0 without the clip.
float ClipSeconds(const CActor& actor, int clip);
// A clip played once of the frames of one page of the sheet, at the rate.
ClipRecord SheetPoseClip(const std::vector<int>& frames, int fps, int page);
// Sheet frames 0 … count − 1, the run a pose of that many frames plays.
std::vector<int> FrameRun(int count);
