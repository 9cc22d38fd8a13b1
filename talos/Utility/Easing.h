#pragma once
// The shared easing curves of the presentation, the animations and the interface: each maps a
// progress t in 0..1 to a factor f, so that a value runs a + (b − a) × f(t).

namespace Talos::Utility::Easing {

inline float Linear(float t) {
    return t;
}
// Slow at both ends.
inline float Smoothstep(float t) {
    return t * t * (3 - 2 * t);
}
// Slow at the start.
inline float EaseIn(float t) {
    return t * t;
}
// Slow at the end.
inline float EaseOut(float t) {
    return t * (2 - t);
}

// One swing for a phase c in [0, 1): 0 at c = 0 and c = 0.5, +1 near c = 0.211 and −1 near c = 0.789.
inline float PulseWave(float c) {
    return 10.392304f * c * (2 * c * c - 3 * c + 1);
}

// One bump for a phase c in [0, 1): 0 at both ends, 1 at c = 0.5.
inline float PulseBump(float c) {
    return 16 * c * c * (1 - c) * (1 - c);
}

// Quick at both ends and slow in the middle: 0.5 at t = 0.5.
inline float FastEnds(float t) {
    return t * (2 * t * t - 3 * t + 2);
}

inline float Lerp(float a, float b, float f) {
    return a + (b - a) * f;
}

}  // namespace Talos::Utility::Easing
