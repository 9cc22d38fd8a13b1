#pragma once
// The cover the game loop draws over the whole picture to fade it in from a colour or out to it.
// The presentation commands and the dungeon run start fades; the game loop advances the fade once
// per frame and draws the cover after the frame's drawing.

#include <array>
#include <cstdint>

#include "talos/Graphics/SpriteDraw.h"

struct ScreenFade {
    enum State : std::int16_t {
        kClear = 0,
        kFadingIn = 1,   // the cover goes from opaque to clear
        kFadingOut = 2,  // the cover goes from clear to opaque
        kCovered = 3,
    };

    // Starts a fade of `seconds` towards (fading in) or from (fading out) the colour, drawn in the
    // blend mode. A fade in and the covered state start opaque, a fade out clear; the covered state
    // has no duration.
    void Start(State to, float seconds, float r, float g, float b,
               std::uint32_t mode = Talos::Graphics::kSpriteBlendAlpha);
    // Clear at once: no time, alpha blending.
    void Clear();
    // Advances a fade by dt seconds: a fade in that has run longer than its duration ends clear,
    // a fade out ends covered (and stays so until the next fade in); one without duration ends at
    // its first update.
    void Update(float dt);

    bool IsClear() const { return state == kClear; }
    bool IsCovered() const { return state == kCovered; }

    std::int16_t state = kClear;
    std::int16_t curve = 0;  // linear
    std::uint32_t blendMode = Talos::Graphics::kSpriteBlendAlpha;
    std::array<float, 4> color{0, 0, 0, 1};  // r, g, b and the animated opacity
    float elapsed = 0;
    float duration = 0;
};
