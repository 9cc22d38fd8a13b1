#pragma once
// The transition and the icon pop of the menus held open with the menu button (the cross menu and
// the partner cross menu): 0.1 s of opening in which the icons pop from 0.8 past 1 back to 1; a
// closing without a choice fades and shrinks every icon over 0.05 s; with a choice the other icons
// do so while the chosen one grows and fades over 0.2 s.

#include "ui/menu/Menu.h"

namespace hold_menu_pop {

inline constexpr float kOpenSeconds = 0.1f;
inline constexpr float kFadeSeconds = 0.05f;
inline constexpr float kChoiceSeconds = 0.2f;

struct Clock {
    float timer = 0;        // since the opening or the closing began
    float choiceTimer = 0;  // since the chosen icon's pop began
};

// Advances the opening or the closing; false once the menu is closed (state Closed).
bool Advance(MenuState& state, Clock& clock, bool chosen, float dt);

struct IconLook {
    float alpha = 1;
    float scale = 1;
};
// How an icon looks in the state: `isChosen` for the icon of the choice.
IconLook LookOf(MenuState state, const Clock& clock, bool isChosen);
// The screen's darkening factor, 0 .. 1.
float DimFactor(MenuState state, const Clock& clock);

}  // namespace hold_menu_pop
