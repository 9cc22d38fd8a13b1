/*
 * Sorts a vector into eight sectors by comparing its northward part with cosines scaled by its
 * length, which avoids a division.
 */
#include "map/DirectionType.h"

#include <cmath>

eDirectionType::Value VectorToDirection(float vx, float vy) {
    constexpr float kCos22 = 0.9238795f;
    constexpr float kCos67 = 0.38268343f;
    const float length = std::sqrt(vx * vx + vy * vy);
    const float d = -vy;
    int e = 0;
    if (d >= length * kCos22) {
        return eDirectionType::North;
    }
    if (d >= length * kCos67) {
        e = 1;
    } else if (d >= -length * kCos67) {
        e = 2;
    } else if (d >= -length * kCos22) {
        e = 3;
    } else {
        return eDirectionType::South;
    }
    // Westward vectors mirror the eastern result: (−1, 0) gives e = 2, hence 6.
    return static_cast<eDirectionType::Value>(vx < 0 ? 8 - e : e);
}
