#pragma once
// The pixel stages of the picture effects of story scenes, in the drawing device's GLSL conventions
// (see IShader in platform/DrawingDevice.h): each reads the quad's texture coordinates, its
// samplers and the constant registers c[0] ... c[7].

#include <cstdint>
#include <string_view>

namespace platform {

enum class EffectProgram : std::uint8_t {
    // s0 picture A, s1 picture B, s2 rule; c0 the rule parameters. A where the rule's weight is 1.
    Transition,
    // s0; c0 (tint Cb, tint Cr, strength, chroma scale), c1-c3 RGB to Y, Cb, Cr, c4-c6 back to RGB.
    Tone,
    // s0, inverted.
    Negative,
    // s0; c0-c7 (offset u, offset v, weight): fifteen taps along the offsets.
    Blur,
    // s0 picture, s1 rule; c0 the rule parameters, c1 the colour faded to.
    BackColor,
    // s0 picture, s1 rule; c0 the rule parameters: the picture's colour with the rule's weight as alpha.
    RuleAlpha,
};

inline constexpr int kEffectProgramCount = 6;

// The GLSL source of the program's pixel stage.
std::string_view EffectProgramSource(EffectProgram program);

}  // namespace platform
