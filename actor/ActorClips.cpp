/*
 * Builds the clip tables that sprite animation reads, where a clip's number is also its index.
 * Runs of consecutive clip numbers share repeat, frame count and rate, and each clip's frames are
 * laid out on a single 6 × 6 page. The player's table starts as a copy of the defaults and is then
 * overwritten and extended. Both tables are built on first request and shared as constants
 * afterwards.
 */
#include "actor/ActorClips.h"

#include <algorithm>
#include <initializer_list>

namespace {

// One 6 × 6 page per actor: cells 4f .. 4f + 3 hold the four poses of facing f, 32 .. 35 the
// sleeping poses; every clip of a facing cycles through that facing's poses.
constexpr int kPosesPerFacing = 4;
constexpr int kSleepCell = 32;

// The facing a clip shows (South for the player's facing-less clips 41..50).
int FacingOf(int clip) {
    // Highest start first, so the first match is the set the clip belongs to: 28 stops at 25 and
    // gives facing 3.
    constexpr int kFirstOfSet[] = {51, 33, 25, 16, 8, 0};
    if (clip >= 41 && clip <= 50) {
        return 4;
    }
    for (int first : kFirstOfSet) {
        if (clip >= first) {
            return (clip - first) % 8;
        }
    }
    return 0;
}

ClipRecord MakeClip(int number, int repeat, int frames, int fps) {
    ClipRecord clip;
    clip.repeat = static_cast<std::int16_t>(repeat);
    clip.frameWidth = 170;
    clip.frameHeight = 170;
    clip.perRow = 6;
    clip.rows = 6;
    clip.fps = static_cast<std::uint8_t>(fps);
    clip.frameCount = static_cast<std::uint8_t>(frames);
    for (int frame = 0; frame < frames; ++frame) {
        const int pose = frame % kPosesPerFacing;
        // Frame 5 of clip 2 has pose 1 and so shows cell 2 * 4 + 1 = 9.
        const int cell = number == kSleepClip ? kSleepCell + pose : FacingOf(number) * kPosesPerFacing + pose;
        clip.cells.push_back(static_cast<std::uint16_t>(cell));
        clip.pages.push_back(0);
    }
    return clip;
}

struct ClipRun {
    int first, last, repeat, frames, fps;
};

void AddRuns(std::vector<ClipRecord>& clips, std::initializer_list<ClipRun> runs) {
    for (const ClipRun& run : runs) {
        for (int n = run.first; n <= run.last; ++n) {
            // The table grows to fit n but must not shrink: the player's runs begin at 25 in a
            // table that already holds 33 clips.
            clips.resize(std::max<std::size_t>(clips.size(), static_cast<std::size_t>(n + 1)));
            clips[static_cast<std::size_t>(n)] = MakeClip(n, run.repeat, run.frames, run.fps);
        }
    }
}

std::vector<ClipRecord> BuildDefaults() {
    std::vector<ClipRecord> clips;
    AddRuns(clips, {{0, 7, -1, 14, 20},
                    {8, 15, 1, 8, 20},
                    {16, 23, 1, 1, 20},
                    {24, 24, -1, 14, 12},
                    {25, 32, 1, 8, 20}});
    return clips;
}

std::vector<ClipRecord> BuildPlayer() {
    std::vector<ClipRecord> clips = BuildDefaults();
    AddRuns(clips, {{25, 32, 1, 8, 20},
                    {33, 40, -1, 14, 20},
                    {41, 41, 1, 1, 10},
                    {42, 45, 1, 8, 15},
                    {46, 46, -1, 2, 15},
                    {47, 49, 1, 8, 15},
                    {50, 50, 1, 1, 15},
                    {51, 58, 1, 8, 20}});
    return clips;
}

}  // namespace

float ClipRecord::Length() const {
    // 14 frames at 20 per second last 0.7 seconds.
    return fps == 0 ? 0.0f : static_cast<float>(frameCount) / static_cast<float>(fps);
}

const std::vector<ClipRecord>& DefaultClips() {
    static const std::vector<ClipRecord> clips = BuildDefaults();
    return clips;
}

const std::vector<ClipRecord>& PlayerClips() {
    static const std::vector<ClipRecord> clips = BuildPlayer();
    return clips;
}
