#pragma once
// The buttons the menus read, by the numbers the key configuration gives them.

namespace MenuButton {

inline constexpr int kUp = 0;
inline constexpr int kRight = 1;
inline constexpr int kDown = 2;
inline constexpr int kLeft = 3;
inline constexpr int kDecide = 5;
inline constexpr int kCancel = 6;

}  // namespace MenuButton
