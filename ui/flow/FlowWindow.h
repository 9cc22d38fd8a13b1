#pragma once
// The window of the stair and suspend menus: the standard frame at (332, 249) of 636 x 206, a title,
// and a row of key icons with their labels.

#include <span>

#include "ui/menu/MenuScreen.h"

struct FlowKey {
    float iconX;
    const char* label;
    int icon;  // 0 decide, 1 cancel, 2 the menu key
};

// Nothing while the window skin cannot be had at once.
void DrawFlowWindow(IMenuScreen& screen, const char* title, std::span<const FlowKey> keys);
