/*
 * Turns one frame of keys into at most one action, trying movement before decide and decide before
 * cancel.
 */
#include "ui/flow/ServiceChoice.h"

#include "ui/menu/MenuButtons.h"

bool StepServiceChoice(ChoiceBox& choices, IMenuScreen& screen, int decideSe) {
    auto& keys = screen.GetKeys();
    const int count = choices.GetCount();
    if ((keys.IsRepeated(MenuButton::kUp) || keys.IsRepeated(MenuButton::kDown)) && count > 0) {
        const int step = keys.IsRepeated(MenuButton::kUp) ? -1 : 1;
        // Adding the count keeps the sum from going negative: up from 0 of 3 gives 2.
        choices.SetCursor((choices.GetCursor() + step + count) % count);
        screen.PlaySe(2);
    } else if (keys.IsPressed(MenuButton::kDecide)) {
        choices.Decide();
        screen.PlaySe(decideSe);
    } else if (keys.IsPressed(MenuButton::kCancel)) {
        screen.PlaySe(1);
        return true;
    }
    return false;
}
