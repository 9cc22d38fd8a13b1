#pragma once
// The product title: the caption of the game's message boxes, the start of its window title and
// the name of its single-instance lock.

inline constexpr char kProductTitle[] = "ころころ大迷宮フェスタEX";
