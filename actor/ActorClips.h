#pragma once
// The clips of an actor's sprite animation and the default clip tables every actor starts with.
// Clip numbers: 0..7 the walking and standing loop per facing, 8..15 the action pose, 16..23 the
// hurt pose, 24 the sleeping loop, 25..32 the reaction; the player's table goes on to 58, its
// 33..40 replacing 0..7.

#include <cstdint>
#include <vector>

struct ClipRecord {
    std::uint8_t flags = 0;
    std::int16_t repeat = 0;  // −1 loops for ever
    std::uint16_t frameWidth = 0;
    std::uint16_t frameHeight = 0;
    std::uint8_t perRow = 0;
    std::uint8_t rows = 0;
    std::uint8_t fps = 0;
    std::uint8_t frameCount = 0;
    // The sheet cell and texture page of each frame.
    std::vector<std::uint16_t> cells;
    std::vector<std::uint16_t> pages;

    // frame count / frames per second; 0 for a record without a rate.
    float Length() const;
};

inline constexpr int kDefaultClipCount = 33;
inline constexpr int kPlayerClipCount = 59;
inline constexpr int kSleepClip = 24;
inline constexpr int kHurtClip = 16;
inline constexpr int kPartyLoopOffset = 33;

// The 33 clips of every actor.
const std::vector<ClipRecord>& DefaultClips();
// The player's 59 clips: the defaults with the second table over 25..58.
const std::vector<ClipRecord>& PlayerClips();
