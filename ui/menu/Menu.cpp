/*
 * Runs the timed opening and closing that menus share. Open and Close only set the state and
 * restart the timer; UpdateTransition, called each frame, moves the eased ratio and settles the
 * state when the time is up.
 */
#include "ui/menu/Menu.h"

#include "talos/Utility/Easing.h"

namespace Easing = Talos::Utility::Easing;

bool Menu::UpdateTransition(float dt) {
    switch (state_) {
        case MenuState::Opening: {
            timer_ += dt;
            if (timer_ >= kTransitionSeconds) {
                state_ = MenuState::Opened;
                openRatio_ = 1;
            } else {
                const float t = timer_ / kTransitionSeconds;
                openRatio_ = Easing::EaseOut(t);
            }
            return true;
        }
        case MenuState::Opened:
            return true;
        case MenuState::Closing: {
            timer_ += dt;
            if (timer_ >= kTransitionSeconds) {
                state_ = MenuState::Closed;
                openRatio_ = 0;
                // The ratio is set to exactly 0 and the menu stops counting as drawable in the
                // same frame it becomes Closed.
                return false;
            }
            const float t = timer_ / kTransitionSeconds;
            openRatio_ = 1 - Easing::EaseIn(t);
            return true;
        }
        case MenuState::Closed:
            break;
    }
    return false;
}

void Menu::Open(int argument) {
    (void)argument;
    state_ = MenuState::Opening;
    timer_ = 0;
    openRatio_ = 0;
}

void Menu::Close() {
    state_ = MenuState::Closing;
    timer_ = 0;
}
