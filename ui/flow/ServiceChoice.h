#pragma once
// One frame of a service menu's choice box before its decision: up and down (repeated) move the
// cursor with wrap-around (sound 2), decide sets the decided flag (with the menu's own sound),
// cancel plays sound 1.

#include "ui/menu/ChoiceBox.h"
#include "ui/menu/MenuScreen.h"

// Whether the player cancelled.
bool StepServiceChoice(ChoiceBox& choices, IMenuScreen& screen, int decideSe);
