#pragma once
// The effect table: one row per effect type (eEffectType), telling how the effect's picture in
// "effects.cat" is cut into frames and how they play. The placeholder image generator draws the
// catalogue from the same rows, so the two always agree.

#include <cstdint>
#include <vector>

// How many effect types there are (MaxEffect).
inline constexpr int kEffectTypeCount = 387;

struct EffectRow {
    std::int16_t loopCount = 1;  // plays per SetMotion: 1 once, -1 endless
    std::int16_t textureWidth = 0;
    std::int16_t textureHeight = 0;
    std::int16_t frameWidth = 0;
    std::int16_t frameHeight = 0;
    std::int8_t columns = 1;
    std::int8_t rows = 1;
    std::int8_t framesPerSecond = 1;
    std::vector<std::int16_t> frames;  // grid cell of each frame, row-major; 1..64 entries

    int FrameCount() const { return static_cast<int>(frames.size()); }
    // The length of one play in seconds; 0 for a row without frames or rate.
    float Duration() const;
};

// The row of the effect type; null outside 0..kEffectTypeCount - 1.
const EffectRow* FindEffectRow(int effectType);
