/*
 * Turns a type number into an opaque colour on the hue wheel: type 1 falls at hue 137.5, in the
 * third sextant, and gives 70, 230, 116.
 */
#include "tools/images/ActorColour.h"

#include <algorithm>
#include <cmath>

namespace images {

// Hues a golden angle apart, so that neighbouring types differ.
datagen::Rgba ActorTypeColour(int type) {
    const float hue = std::fmod(type * 137.508f, 360.0f);
    const float h = hue / 60.0f;
    const float x = 1 - std::fabs(std::fmod(h, 2.0f) - 1);
    const float sextants[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    // The cap keeps the index inside the six rows.
    const float* rgb = sextants[std::min(static_cast<int>(h), 5)];
    const auto channel = [](float value) { return static_cast<std::uint8_t>(70 + value * 160); };
    return {channel(rgb[0]), channel(rgb[1]), channel(rgb[2]), 255};
}

}  // namespace images
