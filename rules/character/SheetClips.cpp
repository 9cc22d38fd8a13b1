#include "rules/character/SheetClips.h"

#include <cstdint>

#include "actor/Actor.h"

ClipRecord SheetWalkClip(const std::vector<int>& frames, int fps) {
    constexpr int kSheetFrames = 36;
    ClipRecord clip;
    clip.repeat = -1;
    clip.frameWidth = 170;
    clip.frameHeight = 170;
    clip.perRow = 6;
    clip.rows = 6;
    clip.fps = static_cast<std::uint8_t>(fps);
    clip.frameCount = static_cast<std::uint8_t>(frames.size());
    for (int frame : frames) {
        clip.cells.push_back(static_cast<std::uint16_t>(frame % kSheetFrames));
        clip.pages.push_back(0);
    }
    return clip;
}

ClipRecord SouthPoseClip(int fps) {
    ClipRecord clip = SheetWalkClip({16, 17, 18, 19, 19, 18, 17, 16}, fps);
    clip.repeat = 1;
    return clip;
}

float ClipSeconds(const CActor& actor, int clip) {
    const ClipRecord* record = actor.GetClip(clip);
    return record != nullptr && record->fps > 0 ? static_cast<float>(record->frameCount) / record->fps : 0;
}
ClipRecord SheetPoseClip(int page, int frameCount, int fps) {
    ClipRecord clip;
    clip.frameWidth = 170;
    clip.frameHeight = 170;
    clip.perRow = 6;
    clip.rows = 6;
    clip.fps = static_cast<std::uint8_t>(fps);
    clip.frameCount = static_cast<std::uint8_t>(frameCount);
    for (int frame = 0; frame < frameCount; ++frame) {
        clip.cells.push_back(static_cast<std::uint16_t>(frame));
        clip.pages.push_back(static_cast<std::uint16_t>(page));
    }
    return clip;
}
