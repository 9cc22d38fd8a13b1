/*
 * Animates the cover's opacity linearly: Start sets the opening opacity, and Update moves it until
 * the fade settles as clear or covered.
 */
#include "media/ScreenFade.h"

void ScreenFade::Start(State to, float seconds, float r, float g, float b, std::uint32_t mode) {
    blendMode = mode;
    state = to;
    color = {r, g, b, to == kFadingOut ? 0.0f : 1.0f};
    elapsed = 0;
    duration = to == kCovered ? 0.0f : seconds;
}

void ScreenFade::Clear() {
    state = kClear;
    blendMode = Talos::Graphics::kSpriteBlendAlpha;
    elapsed = 0;
    duration = 0;
}

void ScreenFade::Update(float dt) {
    if (state != kFadingIn && state != kFadingOut) {
        return;
    }
    elapsed += dt;
    // Reaching the duration exactly still gives a normal step with progress 1; the fade settles on
    // the next update that adds time.
    if (elapsed > duration || duration <= 0) {
        const bool fadingIn = state == kFadingIn;
        state = fadingIn ? kClear : kCovered;
        color[3] = fadingIn ? 0.0f : 1.0f;
        elapsed = 0;
        duration = 0;
        if (fadingIn) {
            // A covered screen keeps its blend mode, because the cover is still drawn.
            blendMode = Talos::Graphics::kSpriteBlendAlpha;
        }
        return;
    }
    const float progress = elapsed / duration;
    color[3] = state == kFadingIn ? 1.0f - progress : progress;
}
