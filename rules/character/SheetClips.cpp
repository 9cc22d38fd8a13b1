/*
 * Builds clip records for sheets of 170 × 170 frames. SheetWalkClip fills in the whole record, and
 * the pose builders start from it and change only the repeat value.
 */
#include "rules/character/SheetClips.h"

#include <cstdint>

#include "actor/Actor.h"

ClipRecord SheetWalkClip(const std::vector<int>& frames, int fps, int page) {
    constexpr int kSheetFrames = 36;
    ClipRecord clip;
    clip.repeat = -1;
    clip.frameWidth = 170;
    clip.frameHeight = 170;
    clip.perRow = 6;
    clip.rows = 6;
    // Rate and frame count are stored in eight bits, so callers must keep both at 255 or below.
    clip.fps = static_cast<std::uint8_t>(fps);
    clip.frameCount = static_cast<std::uint8_t>(frames.size());
    for (int frame : frames) {
        // A run may pass the end of the sheet: frame 40 becomes cell 4 of the same page.
        clip.cells.push_back(static_cast<std::uint16_t>(frame % kSheetFrames));
        clip.pages.push_back(static_cast<std::uint16_t>(page));
    }
    return clip;
}

ClipRecord SheetPoseClip(const std::vector<int>& frames, int fps, int page) {
    ClipRecord clip = SheetWalkClip(frames, fps, page);
    clip.repeat = 0;
    return clip;
}

std::vector<int> FrameRun(int count) {
    std::vector<int> frames;
    for (int frame = 0; frame < count; ++frame) {
        frames.push_back(frame);
    }
    return frames;
}

ClipRecord SouthPoseClip(int fps) {
    ClipRecord clip = SheetWalkClip({16, 17, 18, 19, 19, 18, 17, 16}, fps);
    clip.repeat = 1;
    return clip;
}

float ClipSeconds(const CActor& actor, int clip) {
    const ClipRecord* record = actor.GetClip(clip);
    return record != nullptr ? record->Length() : 0;
}
