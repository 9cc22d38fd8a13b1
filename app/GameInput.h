#pragma once
// The game's input: the keyboard, the mouse and pad 0 of the input system, the pad's direction
// binds, and the game's virtual buttons bound from the key settings.

#include <memory>

#include "persist/GameSetting.h"
#include "talos/InputSystem/VirtualKey.h"

// Window thread, at start-up: creates the keyboard and the mouse (either may be missing) and pad
// 0. A controller as pad 0 gets 8 extra buttons (codes 128 ... 135) pressed by its Y, X and Z axes
// and its hat: 128 up, 129 right, 130 down, 131 left, 132 and 133 the Z axis's minus and plus side;
// each diagonal of the hat presses both of its directions. Null when there is no input system or no
// pad 0; otherwise the virtual keys with the keyboard (when there is one) and pad 0 attached.
std::unique_ptr<Talos::InputSystem::TaVirtualKey> CreateGameInput();

// Binds the 14 virtual buttons anew: button i to keyboard code Key-i on device 0 and to pad code
// Pad-i on device 1, with a repeat interval of 8 frames.
void ApplyKeySettings(Talos::InputSystem::TaVirtualKey& keys, const GameSetting& settings);
