/*
 * Turns elapsed time into the state, the icon looks and the darkening of a held menu. The caller
 * keeps the MenuState and the Clock: Advance moves them on, LookOf and DimFactor only read them.
 * No function here resets a timer, so a closing must begin with both at zero; the 0.1 s left from
 * the opening would already exceed the 0.05 s fade.
 */
#include "ui/flow/HoldMenuPop.h"

#include <algorithm>

#include "talos/Utility/Easing.h"

namespace hold_menu_pop {
namespace {

namespace Easing = Talos::Utility::Easing;

// The opening scale: from 0.8 over a little past 1.19 back to 1.
float OpeningScale(float t) {
    // The last factor is about 1 / 3790, so t = 0 gives 1 - 0.2 = 0.8, and the squared term brings
    // t = 1 to exactly 1. The curve passes 1 near t = 0.106 and peaks near t = 0.4.
    return 1 + 0.2f * (t - 1) * (t - 1) * (35791 * t - 3790) * 0.00026385224f;
}

}  // namespace

bool Advance(MenuState& state, Clock& clock, bool chosen, float dt) {
    switch (state) {
        case MenuState::Opening:
            clock.timer += dt;
            if (clock.timer >= kOpenSeconds) {
                state = MenuState::Opened;
            }
            return true;
        case MenuState::Opened:
            return true;
        case MenuState::Closing:
            clock.timer += dt;
            if (!chosen) {
                if (clock.timer >= kFadeSeconds) {
                    state = MenuState::Closed;
                    return false;
                }
                return true;
            }
            // The fade ends well before the 0.2 s of the choice, so this timer rests at its end
            // and choiceTimer alone decides when to close.
            clock.timer = std::min(clock.timer, kFadeSeconds);
            clock.choiceTimer += dt;
            if (clock.choiceTimer >= kChoiceSeconds) {
                state = MenuState::Closed;
                return false;
            }
            return true;
        case MenuState::Closed:
            break;
    }
    return false;
}

IconLook LookOf(MenuState state, const Clock& clock, bool isChosen) {
    const float u = std::min(clock.timer / kFadeSeconds, 1.0f);
    // Not capped as u is: Advance leaves Closing once choiceTimer reaches 0.2 s, so v stays below
    // 1 while it is used.
    const float v = clock.choiceTimer / kChoiceSeconds;
    if (state == MenuState::Opening) {
        return {DimFactor(state, clock), OpeningScale(std::min(clock.timer / kOpenSeconds, 1.0f))};
    }
    if (state == MenuState::Closing && isChosen) {
        return {1 - v, 1 + 0.2f * v};
    }
    if (state == MenuState::Closing) {
        // Halfway through the fade, at 0.025 s, u is 0.5, which gives alpha 0.75 and scale 0.95.
        return {1 - u * u, 1 - 0.2f * u * u};
    }
    return {};
}

float DimFactor(MenuState state, const Clock& clock) {
    switch (state) {
        case MenuState::Opening:
            return Easing::EaseOut(std::min(clock.timer / kOpenSeconds, 1.0f));
        case MenuState::Closing:
            return 1 - Easing::EaseIn(std::min(clock.timer / kFadeSeconds, 1.0f));
        case MenuState::Opened:
            return 1;
        case MenuState::Closed:
            break;
    }
    return 0;
}

}  // namespace hold_menu_pop
