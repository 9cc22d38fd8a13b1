#pragma once
// The notation of the presentation tables: tween keys written as held values and animated keys.

#include <initializer_list>

#include "talos/Graphics/SpriteLayer.h"

namespace Talos::Graphics::tween {

struct Key {
    std::uint8_t target;
    std::uint8_t curve;
    float value;
    float start;
    float end;
    float period;
};

// A held value: applies from the first update.
inline Key Held(std::uint8_t target, float value) {
    return {target, kCurveHeld, value, 0, 0, 0};
}
inline Key Linear(std::uint8_t target, float value, float start, float end) {
    return {target, kCurveLinear, value, start, end, 0};
}
inline Key EaseIn(std::uint8_t target, float value, float start, float end) {
    return {target, kCurveEaseIn, value, start, end, 0};
}
inline Key EaseOut(std::uint8_t target, float value, float start, float end) {
    return {target, kCurveEaseOut, value, start, end, 0};
}
inline Key Periodic(std::uint8_t target, float value, float period, float start, float end) {
    return {target, kCurvePeriodic, value, start, end, period};
}

inline void AddKeys(SpriteLayer& layer, std::initializer_list<Key> keys) {
    for (const Key& key : keys) {
        layer.AddTween(key.target, key.curve, key.value, key.start, key.end, key.period);
    }
}

}  // namespace Talos::Graphics::tween
