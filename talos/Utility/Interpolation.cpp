/*
 * Evaluates each curve as a weighted sum of its control points, with weights that add up to 1, so
 * equal points give a flat curve.
 */
#include "talos/Utility/Interpolation.h"

namespace Talos::Utility {

float InterpolateCatmullRom(float t, float p0, float p1, float p2, float p3) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0.5 the weights are -0.0625, 0.5625, 0.5625 and -0.0625.
    return 0.5f * ((-t3 + 2.0f * t2 - t) * p0 + (3.0f * t3 - 5.0f * t2 + 2.0f) * p1 +
                   (-3.0f * t3 + 4.0f * t2 + t) * p2 + (t3 - t2) * p3);
}

float InterpolateQuadraticFirst(float t, float p0, float p1, float p2) {
    return p0 * (t - 1.0f) * (t - 2.0f) * 0.5f + p1 * t * (2.0f - t) + p2 * t * (t - 1.0f) * 0.5f;
}

float InterpolateQuadraticLast(float t, float p0, float p1, float p2) {
    return p0 * t * (t - 1.0f) * 0.5f + p1 * (1.0f - t * t) + p2 * t * (t + 1.0f) * 0.5f;
}

}  // namespace Talos::Utility
