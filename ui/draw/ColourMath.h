#pragma once
// The colour arithmetic of the screens: one colour multiplied by another, its colour channels
// scaled, its alpha scaled.

#include "talos/Graphics/SpriteSink.h"

inline Talos::Graphics::DrawColor Multiply(const Talos::Graphics::DrawColor& a,
                                           const Talos::Graphics::DrawColor& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

inline Talos::Graphics::DrawColor ScaledRgb(Talos::Graphics::DrawColor colour, float factor) {
    colour.r *= factor;
    colour.g *= factor;
    colour.b *= factor;
    return colour;
}

inline Talos::Graphics::DrawColor WithAlpha(Talos::Graphics::DrawColor colour, float factor) {
    colour.a *= factor;
    return colour;
}
